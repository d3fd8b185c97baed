// vitkor-cli's winding sheets: the file's name checked, the sheet of one design written to it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "coil_engine.h"
#include "design_report.h"

namespace vitkor {

// A sheet that could not be written; `what()` names the file and the cause.
class SheetFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A path given as UTF-8 (as every argument is, on Windows too), and whether it names a folder.
std::filesystem::path PathOf(const std::string& utf8);
bool IsFolder(const std::string& path);

// Why `path` cannot take a sheet (its extension names no format the sheet is written in), or
// nothing.
std::optional<std::string> SheetPathProblem(std::string_view path);

// The file of a batch line's sheet in `folder`: «FOLDER/12.svg» for line 12.
std::string BatchSheetPath(const std::string& folder, long lineNumber);

// The command that repeats the press of `report`: vitkor-cli, the panel, its texts (quoted for a
// POSIX shell where they need it), after `pressOptions` (the options that change a press and
// their values, as typed: "--exact", "--insulation", "grade1").
std::string RepeatingCommand(const DesignReport& report, std::span<const std::string> pressOptions);

// Writes the sheet of a design found to `path`; throws SheetFileError when the file is not
// written whole.
void WriteSheetFile(const std::string& path, const DesignReport& report,
                    const ReportOptions& options, std::span<const std::string> pressOptions,
                    const CoilEngine& engine);

}  // namespace vitkor
