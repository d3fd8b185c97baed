// The winding sheet as SVG: the page's layout, the drawing to scale, and the texts, XML-escaped.
#include "winding_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "input_fields.h"
#include "number_text.h"
#include "reference_report.h"
#include "result_format.h"
#include "trim_step.h"
#include "winding_text.h"
#include "wound_coil.h"

namespace vitkor {
namespace {

// The page, mm.
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kMargin = 15;
constexpr double kTextSize = 3.5;
constexpr double kLineStep = 5.0;
constexpr double kValueColumn = 78;  // where a line's value begins
// The drawing's box, and the room its dimensions take beside the coil.
constexpr double kDrawingTop = 38;
constexpr double kDrawingHeight = 96;
constexpr double kDimensionRoom = 16;  // either side
constexpr double kDimensionRoomAbove = 10;
// The former stands out of the winding by this share of the winding length at each end.
constexpr double kFormerOverhang = 0.12;
// Turns drawn smaller than this on paper (mm) are drawn as their layers' bands.
constexpr double kSmallestDrawnTurn = 0.35;
// Layers drawn thinner than this on paper (mm) are drawn as one block.
constexpr double kThinnestDrawnLayer = 0.25;
// At most this many characters of a typed text are shown (wide letters fill the line at 32),
// and of the command, in its smaller fixed-width type.
constexpr std::size_t kLongestShownInput = 32;
constexpr std::size_t kLongestShownCommand = 96;
constexpr double kCommandSize = 2.8;

constexpr const char* kFontFamily = "DejaVu Sans, Liberation Sans, Arial, sans-serif";

// A length on the sheet: two decimals with the unit.
std::string Millimetres(double value) {
  return FormatFixed(value, 2) + " мм";
}

std::string Inductance(double henries) {
  std::string number;
  std::string unit;
  FormatInductance(henries, number, unit);
  return number + " " + unit;
}

// One code point of `text` at `at`, or nothing where the bytes are no valid UTF-8; `length` is
// set to the bytes it takes (1 for an invalid byte).
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char first = byte(0);
  length = 1;
  if (first < 0x80) {
    return first;
  }
  std::size_t count = 0;
  char32_t code = 0;
  char32_t least = 0;
  if ((first & 0xE0) == 0xC0) {
    count = 2, code = first & 0x1F, least = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    count = 3, code = first & 0x0F, least = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    count = 4, code = first & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + count > text.size()) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < count; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  length = count;
  return code;
}

// The first `most` code points of a text, with «…» where it goes on; invalid bytes count as one.
std::string Clipped(std::string_view text, std::size_t most) {
  std::size_t at = 0;
  for (std::size_t shown = 0; at < text.size(); ++shown) {
    if (shown == most) {
      return std::string(text.substr(0, at)) + "…";
    }
    std::size_t length = 0;
    DecodeAt(text, at, length);
    at += length;
  }
  return std::string(text);
}

// The SVG being written, and its few kinds of element.
class Svg {
 public:
  void Raw(std::initializer_list<std::string_view> parts) { Add(parts); }

  // A number of the page's coordinates: mm to a hundredth of a micrometre, with a point.
  static std::string Number(double value) {
    std::string text = FormatFixed(value, 5);
    std::replace(text.begin(), text.end(), ',', '.');
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.pop_back();
    }
    return text == "-0" ? "0" : text;
  }

  void Text(double x, double y, std::string_view text, double size,
            std::string_view attributes = {}) {
    Add({"<text x=\"", Number(x), "\" y=\"", Number(y), "\" font-size=\"", Number(size), "\""});
    if (!attributes.empty()) {
      Add({" ", attributes});
    }
    Add({">", XmlText(text), "</text>\n"});
  }

  void Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    Add({"<line x1=\"", Number(x1), "\" y1=\"", Number(y1), "\" x2=\"", Number(x2), "\" y2=\"",
         Number(y2), "\" ", attributes, "/>\n"});
  }

  void Rect(double x, double y, double width, double height, std::string_view attributes) {
    Add({"<rect x=\"", Number(x), "\" y=\"", Number(y), "\" width=\"", Number(width),
         "\" height=\"", Number(height), "\" ", attributes, "/>\n"});
  }

  void Circle(double x, double y, double r, std::string_view attributes) {
    Add({"<circle cx=\"", Number(x), "\" cy=\"", Number(y), "\" r=\"", Number(r), "\" ", attributes,
         "/>\n"});
  }

  // An arrowhead at (x, y) pointing along (dx, dy), a unit vector.
  void Arrow(double x, double y, double dx, double dy) {
    constexpr double kLength = 2.2;
    constexpr double kHalfWidth = 0.7;
    const double bx = x - dx * kLength;
    const double by = y - dy * kLength;
    Add({"<polygon points=\"", Number(x), ",", Number(y), " ", Number(bx - dy * kHalfWidth), ",",
         Number(by + dx * kHalfWidth), " ", Number(bx + dy * kHalfWidth), ",",
         Number(by - dx * kHalfWidth), "\" fill=\"#000\"/>\n"});
  }

  std::string Take() { return std::move(m_out); }

 private:
  // Appends the parts one after another (never a temporary joined in front, which GCC's
  // optimiser warns of wrongly).
  void Add(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      m_out += part;
    }
  }

  std::string m_out;
};

// A drawing scale of the series 1, 2, 2.5, 4, 5 × 10^k: sheet millimetres per coil millimetre,
// and its text («2:1», «1:2,5»).
struct DrawingScale {
  double factor;
  std::string text;
};

DrawingScale ScaleToFit(double fit) {
  // Each mantissa with its reciprocal's mantissa, so that both texts are exact decimals.
  constexpr std::array<std::pair<double, double>, 5> kSeries = {
      {{5, 2}, {4, 2.5}, {2.5, 4}, {2, 5}, {1, 1}}};
  constexpr std::array<double, 13> kPowers = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                              1e1,  1e2,  1e3,  1e4,  1e5,  1e6};
  constexpr int kLeastExponent = -6;
  for (int exponent = 6; exponent >= kLeastExponent; --exponent) {
    const auto power = [&](int e) { return kPowers[static_cast<std::size_t>(e - kLeastExponent)]; };
    for (const auto& [mantissa, reciprocal] : kSeries) {
      const double factor = mantissa * power(exponent);
      if (factor <= fit) {
        const int reciprocalExponent = mantissa == 1 ? -exponent : -exponent - 1;
        const std::string text =
            exponent >= 0 ? FormatShortest(factor) + ":1"
                          : "1:" + FormatShortest(reciprocal * power(reciprocalExponent));
        return {factor, text};
      }
    }
  }
  return {1e-6, "1:1000000"};
}

// The cross-section through the axis: the former, the winding's two sides and the dimensions.
class CrossSection {
 public:
  CrossSection(const FoundCoil& coil, Svg& svg) : m_coil(coil), m_svg(svg) {
    const double overhang = kFormerOverhang * coil.length;
    m_formerLength = coil.length + 2 * overhang;
    const double width = kPageWidth - 2 * kMargin - 2 * kDimensionRoom;
    const double height = kDrawingHeight - kDimensionRoomAbove;
    m_scale = ScaleToFit(std::min(width / m_formerLength, height / coil.outerSize));
    m_centreX = kPageWidth / 2;
    m_centreY = kDrawingTop + (kDrawingHeight + kDimensionRoomAbove) / 2;
  }

  void Draw() {
    DrawFormer();
    DrawWinding();
    DrawAxis();
    DrawDimensions();
    m_svg.Text(kPageWidth / 2, kDrawingTop + kDrawingHeight + 4,
               "Разрез по оси, масштаб " + m_scale.text, kTextSize, "text-anchor=\"middle\"");
  }

 private:
  double X(double z) const { return m_centreX + z * m_scale.factor; }
  double Y(double r) const { return m_centreY - r * m_scale.factor; }
  double Scaled(double size) const { return size * m_scale.factor; }

  void DrawFormer() {
    const double inner = m_coil.innerSize;
    if (inner > 0) {
      m_svg.Rect(X(-m_formerLength / 2), Y(inner / 2), Scaled(m_formerLength), Scaled(inner),
                 "class=\"former\" fill=\"#e8dcc0\" stroke=\"#7a6a40\" stroke-width=\"0.35\"");
    }
  }

  void DrawWinding() {
    const double pitch = m_coil.pitch;
    const bool turnsShow =
        Scaled(m_coil.copper) >= kSmallestDrawnTurn && m_coil.turns <= kMostDrawnTurns;
    for (const double side : {1.0, -1.0}) {
      if (turnsShow) {
        DrawTurns(side);
      } else if (Scaled(pitch) >= kThinnestDrawnLayer) {
        DrawLayerBands(side);
      } else {
        DrawBlock(side);
      }
    }
  }

  // Every turn of one side (above the axis, or below) as a circle of its copper, the insulation
  // a darker ring around it.
  void DrawTurns(double side) {
    const double pitch = m_coil.pitch;
    const double copper = m_coil.copper;
    const double insulation = (pitch - copper) / 2;
    const std::string look =
        insulation > 0 ? "class=\"turn\" fill=\"#c8702a\" stroke=\"#3c5a8c\" stroke-width=\"" +
                             Svg::Number(Scaled(insulation)) + "\""
                       : std::string(
                             "class=\"turn\" fill=\"#c8702a\" stroke=\"#6a3510\" "
                             "stroke-width=\"0.1\"");
    const double r = Scaled(copper / 2 + insulation / 2);
    const WindingLayout layout = LayoutOf(m_coil);
    for (std::int32_t layer = 0; layer < layout.Layers(); ++layer) {
      const std::int32_t count =
          layer < layout.fullLayers ? layout.turnsPerLayer : layout.lastLayerTurns;
      const double radius = m_coil.innerSize / 2 + (layer + 0.5) * pitch;
      for (std::int32_t turn = 0; turn < count; ++turn) {
        const double z = (turn - (layout.turnsPerLayer - 1) / 2.0) * pitch;
        m_svg.Circle(X(z), Y(side * radius), r, look);
      }
    }
  }

  // Each layer of one side as a band across the length its turns take.
  void DrawLayerBands(double side) {
    const double pitch = m_coil.pitch;
    const WindingLayout layout = LayoutOf(m_coil);
    for (std::int32_t layer = 0; layer < layout.Layers(); ++layer) {
      const std::int32_t count =
          layer < layout.fullLayers ? layout.turnsPerLayer : layout.lastLayerTurns;
      const double from = m_coil.innerSize / 2 + layer * pitch;
      const double top = side > 0 ? from + pitch : -from;
      const double left = -layout.turnsPerLayer * pitch / 2;
      m_svg.Rect(
          X(left), Y(top), Scaled(count * pitch), Scaled(pitch),
          layer % 2 == 0 ? "class=\"layer\" fill=\"#c8702a\"" : "class=\"layer\" fill=\"#e09a5a\"");
    }
  }

  void DrawBlock(double side) {
    const double inner = m_coil.innerSize / 2;
    const double outer = m_coil.outerSize / 2;
    const double top = side > 0 ? outer : -inner;
    m_svg.Rect(X(-m_coil.length / 2), Y(top), Scaled(m_coil.length), Scaled(outer - inner),
               "class=\"winding\" fill=\"#c8702a\"");
  }

  void DrawAxis() {
    m_svg.Line(X(-m_formerLength / 2) - 4, m_centreY, X(m_formerLength / 2) + 4, m_centreY,
               "class=\"axis\" stroke=\"#000\" stroke-width=\"0.25\" "
               "stroke-dasharray=\"6 1.5 1 1.5\"");
  }

  // A dimension between two points on a line parallel to one axis, its value beside it.
  void Dimension(double x1, double y1, double x2, double y2, const std::string& label,
                 bool vertical) {
    const std::string look = "stroke=\"#000\" stroke-width=\"0.25\"";
    m_svg.Line(x1, y1, x2, y2, look);
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length > 0) {
      const double dx = (x2 - x1) / length;
      const double dy = (y2 - y1) / length;
      m_svg.Arrow(x2, y2, dx, dy);
      m_svg.Arrow(x1, y1, -dx, -dy);
    }
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    if (vertical) {
      m_svg.Text(mx - 1.5, my, label, kTextSize,
                 "text-anchor=\"middle\" transform=\"rotate(-90 " + Svg::Number(mx - 1.5) + " " +
                     Svg::Number(my) + ")\"");
    } else {
      m_svg.Text(mx, my - 1.5, label, kTextSize, "text-anchor=\"middle\"");
    }
  }

  void DrawDimensions() {
    const std::string thin = "stroke=\"#000\" stroke-width=\"0.18\"";
    const bool round = m_coil.shape == CoilShape::Round;
    const double outer = m_coil.outerSize / 2;
    // L above the winding.
    const double lineY = Y(outer) - 7;
    for (const double z : {-m_coil.length / 2, m_coil.length / 2}) {
      m_svg.Line(X(z), Y(outer) - 1, X(z), lineY - 1.5, thin);
    }
    Dimension(X(-m_coil.length / 2), lineY, X(m_coil.length / 2), lineY,
              "L = " + Millimetres(m_coil.length), false);
    // D on the right, from the winding's outer edges.
    const double rightX = X(m_formerLength / 2) + 8;
    for (const double r : {outer, -outer}) {
      m_svg.Line(X(m_coil.length / 2) + 1, Y(r), rightX + 1.5, Y(r), thin);
    }
    Dimension(rightX, Y(outer), rightX, Y(-outer),
              (round ? "D = " : "D (сторона) = ") + Millimetres(m_coil.outerSize), true);
    // d on the left, from the former's ends.
    const double inner = m_coil.innerSize / 2;
    if (inner > 0) {
      const double leftX = X(-m_formerLength / 2) - 8;
      for (const double r : {inner, -inner}) {
        m_svg.Line(X(-m_formerLength / 2) - 1, Y(r), leftX - 1.5, Y(r), thin);
      }
      Dimension(leftX, Y(inner), leftX, Y(-inner),
                (round ? "d = " : "d (сторона) = ") + Millimetres(m_coil.innerSize), true);
    }
  }

  const FoundCoil& m_coil;
  Svg& m_svg;
  double m_formerLength = 0;
  DrawingScale m_scale;
  double m_centreX = 0;
  double m_centreY = 0;
};

std::string InsulationText(const WireInsulation& insulation) {
  switch (insulation.kind) {
    case Insulation::None:
      return "без изоляции";
    case Insulation::Grade1:
      return "эмаль, класс 1";
    case Insulation::Grade2:
      return "эмаль, класс 2";
    case Insulation::Measured:
      return "наружный диаметр по изоляции " + FormatShortest(insulation.measuredOuter) + " мм";
  }
  return {};
}

std::string EvaluationText(Evaluation evaluation) {
  return evaluation == Evaluation::AsWound ? "по виткам (каждая пробная катушка суммой по виткам)"
                                           : "по модели";
}

// The inductance by the turns and the model's deviation from it, for either evaluation.
struct BothInductances {
  double model;
  ReferenceInductance asWound;
};
BothInductances InductancesOf(const PressResult& result) {
  const FoundCoil& coil = *result.coil;
  const double model = result.modelInductance.value_or(coil.inductance);
  return {model, result.reference ? *result.reference : ComputeReferenceInductance(coil)};
}

class Page {
 public:
  Page(const SheetDesign& design, const PressResult& result, const CoefficientTables& tables)
      : m_design(design), m_result(result), m_coil(*result.coil), m_tables(tables) {}

  std::string Write() {
    const std::string winding = WindingText(LayoutOf(m_coil));
    m_svg.Raw({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"});
    m_svg.Raw({"<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
               Svg::Number(kPageWidth), "mm\" height=\"", Svg::Number(kPageHeight),
               "mm\" viewBox=\"0 0 ", Svg::Number(kPageWidth), " ", Svg::Number(kPageHeight),
               "\" font-family=\"", kFontFamily, "\">\n"});
    m_svg.Raw({"<title>", XmlText("Карта намотки: " + winding), "</title>\n"});
    m_svg.Rect(0, 0, kPageWidth, kPageHeight, "fill=\"#fff\"");
    WriteTitle();
    CrossSection(m_coil, m_svg).Draw();
    double y = kDrawingTop + kDrawingHeight + 13;
    y = WriteRecipe(winding, y);
    WriteInputs(y + 4);
    WriteFooter();
    m_svg.Raw({"</svg>\n"});
    return m_svg.Take();
  }

 private:
  void WriteTitle() {
    m_svg.Text(kMargin, 22, "Карта намотки катушки", 7, "font-weight=\"bold\"");
    m_svg.Text(kMargin, 30, kPanels[static_cast<std::size_t>(m_design.panel)].caption, 4.5);
  }

  void Heading(double y, std::string_view text) {
    m_svg.Text(kMargin, y, text, 4.5, "font-weight=\"bold\"");
  }

  void Pair(double y, std::string_view label, std::string_view value) {
    m_svg.Text(kMargin, y, label, kTextSize, "fill=\"#444\"");
    m_svg.Text(kValueColumn, y, value, kTextSize);
  }

  double WriteRecipe(const std::string& winding, double y) {
    Heading(y, "Как намотать");
    y += kLineStep + 1;
    const bool round = m_coil.shape == CoilShape::Round;
    const PanelOutputs& shown = m_result.outputs;
    const BothInductances inductances = InductancesOf(m_result);
    const std::string size = round ? "диаметр" : "сторона";
    std::string asWound;
    if (inductances.asWound.computed) {
      asWound = Inductance(inductances.asWound.henries) + " (отклонение модели " +
                SignedPercent(FormatFixed(
                    ModelDeviationPercent(inductances.model, inductances.asWound.henries), 1)) +
                ")";
    } else {
      asWound = "не рассчитывается: " + inductances.asWound.reason;
    }
    const std::optional<TrimStep> trim = PressTrimStep(m_result, m_tables);
    const std::pair<std::string, std::string> lines[] = {
        {"Каркас", size + " d = " + Millimetres(m_coil.innerSize) +
                       ", длина намотки L = " + Millimetres(m_coil.length)},
        {"Намотка", winding + ", всего " + CountOf(m_coil.turns, CountedNoun::Turn)},
        {"Наружный размер", size + " D = " + Millimetres(m_coil.outerSize) + ", толщина намотки " +
                                Millimetres(m_coil.thickness)},
        {"Провод", "медь " + FormatFixed(m_coil.copper, 3) + " мм, шаг витков " +
                       FormatFixed(m_coil.pitch, 3) + " мм"},
        {"Изоляция", InsulationText(m_design.insulation)},
        {"Длина провода", shown.wireLength + " м"},
        {"Масса меди", FormatMass(m_coil.copperMass)},
        {"Сопротивление", shown.resistance + " Ом (постоянному току)"},
        {"Индуктивность по модели", Inductance(inductances.model)},
        {"Индуктивность по виткам", asWound},
        {"Подстройка", trim ? TrimStepText(*trim) : "не рассчитывается"},
    };
    for (const auto& [label, value] : lines) {
      Pair(y, label, value);
      y += kLineStep;
    }
    return y;
  }

  void WriteInputs(double y) {
    Heading(y, "Исходные данные");
    y += kLineStep + 1;
    const Panel panel = m_design.panel;
    Pair(y, "Панель", kPanels[static_cast<std::size_t>(panel)].caption);
    y += kLineStep;
    for (const InputField field : InputsOf(panel)) {
      const std::string typed = m_design.inputs.*InputText(field);
      Pair(y, FieldLabel(panel, field),
           "«" + Clipped(typed, kLongestShownInput) + "»" +
               (field == InputField::Required ? "" : " мм"));
      y += kLineStep;
    }
    Pair(y, "Изоляция провода", InsulationText(m_design.insulation));
    y += kLineStep;
    Pair(y, "Расчет", EvaluationText(m_design.evaluation));
    y += kLineStep;
    if (!m_design.command.empty()) {
      m_svg.Text(kMargin, y, "Команда:", kTextSize, "fill=\"#444\"");
      m_svg.Text(kMargin, y + kLineStep, Clipped(m_design.command, kLongestShownCommand),
                 kCommandSize, "font-family=\"DejaVu Sans Mono, Liberation Mono, monospace\"");
    }
  }

  void WriteFooter() {
    m_svg.Line(kMargin, kPageHeight - 14, kPageWidth - kMargin, kPageHeight - 14,
               "stroke=\"#888\" stroke-width=\"0.2\"");
    m_svg.Text(kMargin, kPageHeight - 9, "Vitkor " + SheetProgramVersion(), 3, "fill=\"#444\"");
  }

  const SheetDesign& m_design;
  const PressResult& m_result;
  const FoundCoil& m_coil;
  const CoefficientTables& m_tables;
  Svg m_svg;
};

}  // namespace

std::string SheetProgramVersion() {
  return VITKOR_VERSION;
}

std::string XmlText(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 0;
    const std::optional<char32_t> code = DecodeAt(text, at, length);
    const std::string_view bytes = text.substr(at, length);
    at += length;
    if (!code || (*code < 0x20 && *code != '\t') || *code == 0x7F || *code == 0xFFFE ||
        *code == 0xFFFF) {
      out += kReplacement;
      continue;
    }
    switch (*code) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += bytes;
    }
  }
  return out;
}

std::string WindingSheetSvg(const SheetDesign& design, const PressResult& result,
                            const CoefficientTables& tables) {
  if (!result.coil || result.outcome.Refused()) {
    return {};
  }
  return Page(design, result, tables).Write();
}

}  // namespace vitkor
