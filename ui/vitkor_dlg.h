// CVitkorDlg, the window side: the dialog's bindings, message map, start-up and pictures.
#pragma once

#include <span>

#include "coil_engine.h"
#include "dialog.h"
#include "paint.h"

namespace vitkor {

// One binding of a control to a panel text.
struct PanelBinding {
  int id;
  PanelStrings CoilEngine::*texts;
  Panel panel;
};

// The forty bindings, in the order the data exchange makes them.
std::span<const PanelBinding> PanelBindings();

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
  // A refused press: the panel's outputs are already empty; say why.
  void ReportRefusal(const CalcOutcome& outcome);
  void PaintPicture(CDC& dc, int bitmapId, const RECT& rect);

  CoilEngine m_engine;  // the panel texts, the work record and the coefficient tables
  HICON m_hIcon;
  CBitmap m_bitmap;
  CDC m_memDC;
  RECT m_rectRoundPicture{};
  RECT m_rectSquarePicture{};
};

}  // namespace vitkor
