// The winding sheet: one printable SVG page of a found coil, its cross-section to scale, the
// recipe to wind it by, and the inputs that reproduce it.
//
// The page is A4 (sizes in mm), in Russian with the decimal comma, written by standard C++ alone
// so that the dialog and vitkor-cli give the same page. Its parts stand one below the other: the
// title, the drawing (the former and every turn at its place, or the layers as bands where the
// turns would be too small to see or too many to draw, with d, D and L dimensioned), the recipe,
// and the inputs with the program's version. The coil's figures at a working frequency, where the
// press has them, belong between the recipe and the inputs.
#pragma once

#include <string>
#include <string_view>

#include "coefficient_tables.h"
#include "enamelled_wire.h"
#include "panel.h"
#include "press_values.h"

namespace vitkor {

// What was pressed: the panel, its texts as typed, the evaluation and the wire's insulation, and
// a command that repeats the press where the caller has one (vitkor-cli's), else empty.
struct SheetDesign {
  Panel panel = PanelRound;
  PanelInputs inputs;
  Evaluation evaluation = Evaluation::Model;
  WireInsulation insulation;
  std::string command;
};

// The program's version, as the sheet names it.
std::string SheetProgramVersion();

// Turns drawn one by one up to this many; beyond, the layers are drawn as bands.
inline constexpr long kMostDrawnTurns = 5000;

// The page for the result of pressing `design`; empty when the press found no coil.
std::string WindingSheetSvg(const SheetDesign& design, const PressResult& result,
                            const CoefficientTables& tables);

// A text made fit for XML character data and attribute values: &, <, >, " and ' escaped, and
// what XML cannot hold (invalid UTF-8, control characters but TAB, U+FFFE and U+FFFF) replaced by
// U+FFFD.
std::string XmlText(std::string_view text);

}  // namespace vitkor
