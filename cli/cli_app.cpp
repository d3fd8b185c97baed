// vitkor-cli: arguments (CLI11), one press of the engine per design, plain or JSON output.
#include "cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>

#include "coil_engine.h"
#include "reference_report.h"
#include "wound_coil.h"

namespace vitkor {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, kPanelCount> kPanelNames = {"round-optimal", "round",
                                                                   "square", "square-optimal"};

std::optional<Panel> PanelFromName(std::string_view name) {
  const auto found = std::find(kPanelNames.begin(), kPanelNames.end(), name);
  if (found == kPanelNames.end()) {
    return std::nullopt;
  }
  return static_cast<Panel>(found - kPanelNames.begin());
}

// REQUIRED and WIRE on every panel, then INNER and LENGTH on the panels of given bore and length.
std::size_t InputCount(Panel panel) {
  return IsSizingPanel(panel) ? 2 : 4;
}

// One output line or key, in the order the panel shows its results.
struct OutputText {
  const char* key;
  std::string PanelOutputs::*text;
  bool sizingOnly;
};
constexpr OutputText kOutputs[] = {
    {"turns", &PanelOutputs::turns, false},
    {"resistance", &PanelOutputs::resistance, false},
    {"length", &PanelOutputs::length, true},
    {"inner", &PanelOutputs::inner, true},
    {"outer", &PanelOutputs::outer, false},
    {"wire_length", &PanelOutputs::wireLength, false},
};

// The panel texts in the order the command line takes them: REQUIRED WIRE [INNER LENGTH].
PanelInputs InputsFrom(Panel panel, const std::vector<std::string>& texts) {
  PanelInputs inputs{texts[0], texts[1], {}, {}};
  if (!IsSizingPanel(panel)) {
    inputs.inner = texts[2];
    inputs.length = texts[3];
  }
  return inputs;
}

ReferenceTexts Reference(const FoundCoil& coil) {
  return FormatReference(ComputeReferenceInductance(coil), coil.inductance);
}

Json ResultJson(Panel panel, const PressResult& result, bool withReference) {
  Json json;
  json["panel"] = kPanelNames[panel];
  json["inductance"] = result.outputs.inductance;
  json["unit"] = result.outputs.unit;
  for (const OutputText& output : kOutputs) {
    if (!output.sizingOnly || IsSizingPanel(panel)) {
      json[output.key] = result.outputs.*output.text;
    }
  }
  if (withReference) {
    const ReferenceTexts reference = Reference(*result.coil);
    if (reference.unavailable.empty()) {
      json["reference_inductance"] = reference.inductance;
      json["reference_unit"] = reference.unit;
      json["reference_deviation"] = reference.deviation;
    } else {
      json["reference_error"] = reference.unavailable;
    }
  }
  return json;
}

Json ErrorJson(std::string_view panel, const std::string& message) {
  Json result;
  result["panel"] = panel;
  result["error"] = message;
  return result;
}

std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WritePlain(Panel panel, const PressResult& result, bool withReference, std::ostream& out) {
  out << "inductance: " << result.outputs.inductance << ' ' << result.outputs.unit << '\n';
  for (const OutputText& output : kOutputs) {
    if (!output.sizingOnly || IsSizingPanel(panel)) {
      out << output.key << ": " << result.outputs.*output.text << '\n';
    }
  }
  if (withReference) {
    const ReferenceTexts reference = Reference(*result.coil);
    if (reference.unavailable.empty()) {
      out << "reference_inductance: " << reference.inductance << ' ' << reference.unit << '\n'
          << "reference_deviation: " << reference.deviation << " %\n";
    } else {
      out << "reference_error: " << reference.unavailable << '\n';
    }
  }
}

std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// Lines PANEL<TAB>REQUIRED<TAB>WIRE[<TAB>INNER<TAB>LENGTH], one JSON object out per line.
// Blank lines are skipped.
int RunBatch(const CoilEngine& engine, bool withReference, std::istream& in, std::ostream& out) {
  int status = kExitOk;
  std::string line;
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.find_first_not_of(" \t") == std::string::npos) {
      continue;
    }
    std::vector<std::string> fields = SplitTabs(line);
    const std::string name = fields.front();
    fields.erase(fields.begin());
    const std::optional<Panel> panel = PanelFromName(name);
    if (!panel) {
      out << Dump(ErrorJson(name, "строка " + std::to_string(lineNumber) + ": неизвестная панель"))
          << '\n';
      status = kExitRefused;
      continue;
    }
    if (fields.size() != InputCount(*panel)) {
      out << Dump(ErrorJson(name, "строка " + std::to_string(lineNumber) + ": нужно " +
                                      std::to_string(InputCount(*panel)) + " значения"))
          << '\n';
      status = kExitRefused;
      continue;
    }
    const PressResult result = engine.Press(*panel, InputsFrom(*panel, fields));
    if (result.outcome.Refused()) {
      out << Dump(ErrorJson(name, result.outcome.message)) << '\n';
      status = kExitRefused;
    } else {
      out << Dump(ResultJson(*panel, result, withReference)) << '\n';
    }
  }
  return status;
}

// Options are only the flags below; every other argument, "-3" and a lone "-" included, is a
// panel text, and "--" ends the options.
std::vector<std::string> OptionsFirst(const std::vector<std::string>& args) {
  static const std::array<std::string_view, 6> kOptions = {"--json", "--batch", "--reference",
                                                           "--help", "-h",      "--version"};
  std::vector<std::string> options;
  std::vector<std::string> texts;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded &&
               (std::find(kOptions.begin(), kOptions.end(), arg) != kOptions.end() ||
                arg.starts_with("--"))) {
      options.push_back(arg);
    } else {
      texts.push_back(arg);
    }
  }
  options.emplace_back("--");
  options.insert(options.end(), texts.begin(), texts.end());
  return options;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  CLI::App app{
      "Расчет индуктивности катушек: multilayer air-core inductor designs from the command "
      "line.\nNumbers are panel texts with a decimal comma (\"29,98\"); a point ends a number.",
      "vitkor-cli"};
  bool json = false;
  bool batch = false;
  bool reference = false;
  std::vector<std::string> positional;
  app.add_flag("--json", json, "write one JSON object instead of key: value lines");
  app.add_flag("--batch", batch,
               "read PANEL<TAB>REQUIRED<TAB>WIRE[<TAB>INNER<TAB>LENGTH] lines from standard "
               "input and write one JSON object per line; exit status 2 if any line was refused");
  app.add_flag("--reference", reference,
               "add the inductance of the coil as wound, summed over its real turns, and the "
               "model's deviation from it in percent");
  app.add_option("PANEL REQUIRED WIRE [INNER LENGTH]", positional,
                 "PANEL is round-optimal, round, square or square-optimal; REQUIRED is the "
                 "inductance in µH, WIRE, INNER and LENGTH are in mm (INNER and LENGTH on round "
                 "and square only)");
  app.set_version_flag("--version", std::string(PROJECT_VERSION));
  try {
    std::vector<std::string> reversed = OptionsFirst(args);
    std::reverse(reversed.begin(), reversed.end());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForVersion&) {
    out << "vitkor-cli " << PROJECT_VERSION << '\n';
    return kExitOk;
  } catch (const CLI::ParseError& error) {
    err << "vitkor-cli: " << error.what() << "\nRun with --help for usage.\n";
    return kExitUsage;
  }

  const CoilEngine engine;
  if (batch) {
    if (!positional.empty() || json) {
      err << "vitkor-cli: --batch takes no other arguments\n";
      return kExitUsage;
    }
    return RunBatch(engine, reference, in, out);
  }
  if (positional.empty()) {
    err << "vitkor-cli: a panel is required\nRun with --help for usage.\n";
    return kExitUsage;
  }
  const std::optional<Panel> panel = PanelFromName(positional.front());
  if (!panel) {
    err << "vitkor-cli: unknown panel '" << positional.front()
        << "' (round-optimal, round, square or square-optimal)\n";
    return kExitUsage;
  }
  const std::vector<std::string> inputs(positional.begin() + 1, positional.end());
  if (inputs.size() != InputCount(*panel)) {
    err << "vitkor-cli: panel " << positional.front() << " takes " << InputCount(*panel)
        << (IsSizingPanel(*panel) ? " texts: REQUIRED WIRE\n"
                                  : " texts: REQUIRED WIRE INNER LENGTH\n");
    return kExitUsage;
  }
  const PressResult result = engine.Press(*panel, InputsFrom(*panel, inputs));
  if (result.outcome.Refused()) {
    if (json) {
      out << Dump(ErrorJson(positional.front(), result.outcome.message)) << '\n';
    }
    err << result.outcome.message << '\n';
    return kExitRefused;
  }
  if (json) {
    out << Dump(ResultJson(*panel, result, reference)) << '\n';
  } else {
    WritePlain(*panel, result, reference, out);
  }
  return kExitOk;
}

}  // namespace vitkor
