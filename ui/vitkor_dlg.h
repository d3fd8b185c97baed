// CVitkorDlg: the main dialog, its forty panel texts, its message map, start-up and pictures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "coil_engine.h"
#include "dialog.h"
#include "paint.h"
#include "reference_report.h"

namespace vitkor {

// One text per panel, indexed by Panel.
using PanelStrings = std::array<std::string, kPanelCount>;

// The insulation of each item of «Изоляция провода», in the list's order.
inline constexpr Insulation kInsulationItems[] = {Insulation::None, Insulation::Grade1,
                                                  Insulation::Grade2};

class CVitkorDlg : public CDialog {
 public:
  CVitkorDlg();

  const RECT& RoundPictureRect() const { return m_rectRoundPicture; }
  const RECT& SquarePictureRect() const { return m_rectSquarePicture; }

  void OnCalcRoundOptimal() { Calculate(PanelRoundOptimal); }
  void OnCalcRound() { Calculate(PanelRound); }
  void OnCalcSquare() { Calculate(PanelSquare); }
  void OnCalcSquareOptimal() { Calculate(PanelSquareOptimal); }
  void OnOkButton() {}
  void OnExitButton() { OnCancel(); }
  void OnPaint();
  HICON OnQueryDragIcon() { return m_hIcon; }
  // Ctrl+C outside a selection: the results of the panel whose edit or button has the focus.
  void OnEditCopy();
  // «Копировать результаты» of the panel's context menu.
  void OnCopyResults() { CopyResults(m_menuPanel); }

 protected:
  MessageMap GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  // Inside a panel's group box: its menu with «Копировать результаты».
  void OnContextMenu(POINT point) override;
  // An input of a pressed panel that no longer holds what the press read greys that panel's
  // results until its next press.
  void OnEditChange(int id) override;

 private:
  // A press: the controls' texts into the panel texts, the engine's press on the panel's inputs,
  // its outputs into the panel texts, and all texts back to the controls; then the check against
  // the coil as wound, or the warning box of a refused press.
  void Calculate(Panel panel);
  void ShowReference(Panel panel, const PressResult& result);
  void ShowModelValue(Panel panel, const PressResult& result);
  void PaintPicture(CDC& dc, int bitmapId, const RECT& rect);
  // After a press: an input with hints (a text not read whole or empty, a requirement of zero or
  // less on the given-bore panels) gets them as its tooltip and the warning mark; one without
  // loses them.
  void ShowInputHints(Panel panel, bool designed);
  // After a press: a result wider than its field shows its whole text in the field's tooltip
  // (on the inductance field, above the reference).
  void ShowWholeTexts(Panel panel);
  // After the hints and whole texts: the pitch used below the wire field's tooltip, the copper's
  // mass below the wire length's.
  void ShowWireToolTips(Panel panel);
  // A line added below control `id`'s tooltip.
  void AddToolTipLine(int id, const std::string& line);
  // The panel's caption, inputs and results on the clipboard as «label: value unit» lines.
  void CopyResults(Panel panel);
  // The panel's results greyed as out of date, or drawn as usual.
  void ShowStale(Panel panel, bool stale);
  // After a refused press's message: the focus to the field it names, its text selected.
  void FocusRefusedField(Panel panel, const CalcOutcome& outcome);
  std::optional<Panel> PanelAt(POINT point) const;

  CoilEngine m_engine;  // the coefficient tables and the calculators
  HICON m_hIcon;
  CBitmap m_bitmap;
  CDC m_memDC;
  RECT m_rectRoundPicture{};
  RECT m_rectSquarePicture{};

  // «Точный расчет по виткам»: presses design by the coil as wound.
  bool m_exactDesign = false;
  // «Изоляция провода»: the item of kInsulationItems that presses wind with.
  int m_insulation = 0;

  Panel m_menuPanel = PanelRoundOptimal;  // the panel whose context menu is open

  // The input texts each panel's last press read; none before its first press.
  std::array<std::optional<PanelInputs>, kPanelCount> m_pressedInputs;

  // Panel texts. Units: µH, mm, m, Ω; m_textUnit names the inductance unit.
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
  // Of each panel's last press: the copper's mass, and the pitch when the wire was insulated
  // (empty when bare or refused).
  PanelStrings m_textCopperMass;
  PanelStrings m_textWirePitch;
};

}  // namespace vitkor
