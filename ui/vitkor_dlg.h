// CVitkorDlg, the window side: the dialog's bindings, message map, start-up and pictures.
#pragma once

#include <span>

#include "coil_engine.h"
#include "dialog.h"
#include "paint.h"
#include "wound_coil.h"

namespace vitkor {

// One binding of a control to a panel text.
struct PanelBinding {
  int id;
  PanelStrings CoilEngine::*texts;
  Panel panel;
};

// The forty bindings, in the order the data exchange makes them.
std::span<const PanelBinding> PanelBindings();

// The inductance result field of each panel, which carries the check against the coil as wound.
inline constexpr int kInductanceFieldIds[kPanelCount] = {1006, 1019, 1027, 1040};

// The tooltip text for a reference result: «По виткам: 2,262 мГн (−0,5 %)», with a plain warning
// added when the deviation exceeds kModelWarningPercent.
std::string ReferenceToolTip(const ReferenceInductance& reference, double modelHenries);

class CVitkorDlg : public CDialog, private PanelTransfer {
 public:
  CVitkorDlg();

  CoilEngine& Engine() { return m_engine; }
  const RECT& RoundPictureRect() const { return m_rectRoundPicture; }
  const RECT& SquarePictureRect() const { return m_rectSquarePicture; }

  void OnCalcRoundOptimal();
  void OnCalcRound();
  void OnCalcSquare();
  void OnCalcSquareOptimal();
  void OnOkButton() {}
  void OnExitButton() { OnCancel(); }
  void OnPaint();
  HICON OnQueryDragIcon() { return m_hIcon; }

 protected:
  MessageMap GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;

 private:
  void TransferPanelTexts(bool toTexts) override { UpdateData(toTexts); }
  // After a press: say why it was refused (its outputs are already empty), or check its result
  // against the coil as wound.
  void AfterPress(Panel panel, const CalcOutcome& outcome);
  void ShowReference(Panel panel, bool refused);
  void PaintPicture(CDC& dc, int bitmapId, const RECT& rect);

  CoilEngine m_engine;  // the panel texts, the work record and the coefficient tables
  HICON m_hIcon;
  CBitmap m_bitmap;
  CDC m_memDC;
  RECT m_rectRoundPicture{};
  RECT m_rectSquarePicture{};
};

}  // namespace vitkor
