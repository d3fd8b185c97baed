// The coil engine: the four panels' texts, the work record, the tables and the four calculators.
//
// A press runs one frame: the window's texts are copied into the panel texts (the dialog's
// UpdateData(TRUE), through PanelTransfer), the panel's input texts are read with the decimal
// comma (number_text.h) into the work record, one of two procedures searches the coil (wind whole
// layers onto a given bore, or move the mean size of a well-proportioned coil on a 0.01 mm grid)
// over one of two evaluators (round or square, coil_evaluators.h), ShowResults writes the panel's
// output texts (or a refused press empties them), and the texts go back to the window
// (UpdateData(FALSE)). Without a window the texts are simply what was set.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "coefficient_tables.h"
#include "panel.h"
#include "work_record.h"

namespace vitkor {

// The engine's one link to a window: moving all panel texts from the controls (toTexts) or to
// them. The dialog implements it; the engine calls it at the start and end of every press.
class PanelTransfer {
 public:
  virtual void TransferPanelTexts(bool toTexts) = 0;

 protected:
  ~PanelTransfer() = default;
};

enum class SearchDirection { None, Downward, Upward };

// What a press did: refused (with the reason, the field it names and the message), or the number
// of search steps (layers added after the first, or 0.01 mm steps) and evaluator calls.
struct CalcOutcome {
  Refusal refusal = Refusal::None;
  InputField field = InputField::Required;
  std::string message;
  SearchDirection direction = SearchDirection::None;
  int steps = 0;
  long evaluations = 0;

  bool Refused() const { return refusal != Refusal::None; }
};

using PanelStrings = std::array<std::string, kPanelCount>;

class CoilEngine {
 public:
  CoilEngine();  // the initial texts of all four panels; the tables stay empty until FillTables

  void FillTables() { m_tables.Fill(); }
  void SetTransfer(PanelTransfer* transfer) { m_transfer = transfer; }

  CalcOutcome OnCalcRoundOptimal() { return Calculate(PanelRoundOptimal); }
  CalcOutcome OnCalcRound() { return Calculate(PanelRound); }
  CalcOutcome OnCalcSquare() { return Calculate(PanelSquare); }
  CalcOutcome OnCalcSquareOptimal() { return Calculate(PanelSquareOptimal); }
  CalcOutcome Calculate(Panel panel);

  // Writes the panel's output texts from the work record.
  void ShowResults(Panel panel);

  // The mean size through a "%.2f" text and back, using the panel's inner-size text as scratch.
  void SnapToHundredths(Panel panel);

  const CoefficientTables& Tables() const { return m_tables; }
  const WorkRecord& Record() const { return m_record; }

  // Panel texts, indexed by Panel. Units: µH, mm, m, Ω; m_textUnit names the inductance unit.
  PanelStrings m_textRequired;
  PanelStrings m_textWire;
  PanelStrings m_textLength;
  PanelStrings m_textInner;
  PanelStrings m_textOuter;
  PanelStrings m_textInductance;
  PanelStrings m_textUnit;
  PanelStrings m_textResistance;
  PanelStrings m_textWireLength;
  PanelStrings m_textTurns;

 private:
  CalcOutcome WindLayers(Panel panel);
  CalcOutcome SizeForInductance(Panel panel);
  void Evaluate(CoilShape shape, CalcOutcome& outcome);
  bool MeanSizeInDomain(CoilShape shape) const;
  double StopValue() const { return m_record.m_inductance * 1000000; }
  void ClearOutputs(Panel panel);

  CoefficientTables m_tables;
  WorkRecord m_record;
  PanelTransfer* m_transfer = nullptr;
};

// The multiple of w nearest to x, halves upward: k = trunc(x / w), f = k·w; f when x − f < w/2,
// else f + w. Empty when x / w is beyond the 32-bit range.
std::optional<double> RoundToWire(double x, double w);

}  // namespace vitkor
