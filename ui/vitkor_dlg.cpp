// CVitkorDlg: bindings of the forty controls, the message map, initialisation and the pictures.
#include "vitkor_dlg.h"

#include <string_view>

#include "main_dialog_template.h"
#include "number_text.h"
#include "resources.h"

namespace vitkor {
namespace {

using E = CoilEngine;

constexpr PanelBinding kBindings[] = {
    {1001, &E::m_textRequired, PanelRoundOptimal},
    {1022, &E::m_textRequired, PanelRound},
    {1030, &E::m_textRequired, PanelSquare},
    {1034, &E::m_textRequired, PanelSquareOptimal},
    {1003, &E::m_textWire, PanelRoundOptimal},
    {1023, &E::m_textWire, PanelRound},
    {1031, &E::m_textWire, PanelSquare},
    {1035, &E::m_textWire, PanelSquareOptimal},
    {1024, &E::m_textInner, PanelRound},
    {1032, &E::m_textInner, PanelSquare},
    {1026, &E::m_textLength, PanelRound},
    {1033, &E::m_textLength, PanelSquare},
    {1006, &E::m_textInductance, PanelRoundOptimal},
    {1019, &E::m_textInductance, PanelRound},
    {1027, &E::m_textInductance, PanelSquare},
    {1040, &E::m_textInductance, PanelSquareOptimal},
    {1009, &E::m_textUnit, PanelRoundOptimal},
    {1021, &E::m_textUnit, PanelRound},
    {1029, &E::m_textUnit, PanelSquare},
    {1043, &E::m_textUnit, PanelSquareOptimal},
    {1005, &E::m_textTurns, PanelRoundOptimal},
    {1020, &E::m_textTurns, PanelRound},
    {1028, &E::m_textTurns, PanelSquare},
    {1039, &E::m_textTurns, PanelSquareOptimal},
    {1007, &E::m_textResistance, PanelRoundOptimal},
    {1015, &E::m_textResistance, PanelRound},
    {1018, &E::m_textResistance, PanelSquare},
    {1041, &E::m_textResistance, PanelSquareOptimal},
    {1008, &E::m_textWireLength, PanelRoundOptimal},
    {1014, &E::m_textWireLength, PanelRound},
    {1017, &E::m_textWireLength, PanelSquare},
    {1042, &E::m_textWireLength, PanelSquareOptimal},
    {1004, &E::m_textLength, PanelRoundOptimal},
    {1038, &E::m_textLength, PanelSquareOptimal},
    {1002, &E::m_textInner, PanelRoundOptimal},
    {1037, &E::m_textInner, PanelSquareOptimal},
    {1000, &E::m_textOuter, PanelRoundOptimal},
    {1016, &E::m_textOuter, PanelRound},
    {1025, &E::m_textOuter, PanelSquare},
    {1036, &E::m_textOuter, PanelSquareOptimal},
};

// The picture rectangles below the panels, in dialog units (left, top, right, bottom).
constexpr RECT kRoundPicture{122, 200, 202, 272};
constexpr RECT kSquarePicture{442, 200, 522, 272};

}  // namespace

std::span<const PanelBinding> PanelBindings() {
  return kBindings;
}

CVitkorDlg::CVitkorDlg() : CDialog(MainDialogTemplate()) {
  InitResources();
  m_hIcon = LoadIcon(IDR_MAINFRAME);
  m_engine.SetTransfer(this);
}

MessageMap CVitkorDlg::GetMessageMap() const {
  static constexpr MessageMapEntry kEntries[] = {
      OnWmPaint<&CVitkorDlg::OnPaint>(),
      OnWmQueryDragIcon<&CVitkorDlg::OnQueryDragIcon>(),
      OnBnClicked<&CVitkorDlg::OnCalcRoundOptimal>(1010),
      OnBnClicked<&CVitkorDlg::OnCalcRound>(1011),
      OnBnClicked<&CVitkorDlg::OnCalcSquare>(1012),
      OnBnClicked<&CVitkorDlg::OnCalcSquareOptimal>(1013),
      OnBnClicked<&CVitkorDlg::OnOkButton>(IDOK),
      OnBnClicked<&CVitkorDlg::OnExitButton>(IDCANCEL),
  };
  return kEntries;
}

void CVitkorDlg::DoDataExchange(CDataExchange* pDX) {
  for (const PanelBinding& binding : kBindings) {
    DDX_Text(pDX, binding.id, (m_engine.*binding.texts)[binding.panel]);
  }
}

bool CVitkorDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the controls show the initial panel texts
  SetIcon(m_hIcon, true);
  SetIcon(m_hIcon, false);
  // The engine reads and writes every number with the decimal comma itself, whatever the
  // process locale, so there is no locale to set here.
  m_engine.FillTables();
  OnCalcRoundOptimal();
  OnCalcSquareOptimal();
  m_rectRoundPicture = kRoundPicture;
  MapDialogRect(m_rectRoundPicture);
  m_rectSquarePicture = kSquarePicture;
  MapDialogRect(m_rectSquarePicture);
  return true;  // focus to the first tab stop, panel 0's button
}

void CVitkorDlg::OnCalcRoundOptimal() {
  AfterPress(PanelRoundOptimal, m_engine.OnCalcRoundOptimal());
}
void CVitkorDlg::OnCalcRound() {
  AfterPress(PanelRound, m_engine.OnCalcRound());
}
void CVitkorDlg::OnCalcSquare() {
  AfterPress(PanelSquare, m_engine.OnCalcSquare());
}
void CVitkorDlg::OnCalcSquareOptimal() {
  AfterPress(PanelSquareOptimal, m_engine.OnCalcSquareOptimal());
}

void CVitkorDlg::AfterPress(Panel panel, const CalcOutcome& outcome) {
  ShowReference(panel, outcome.Refused());
  if (outcome.Refused()) {
    MessageBoxWarning(outcome.message);
  }
}

// Computed from the coil the press left in the work record; changes no panel text.
void CVitkorDlg::ShowReference(Panel panel, bool refused) {
  const int field = kInductanceFieldIds[panel];
  if (refused) {
    SetToolTip(field, {});
    SetWarningMark(field, false);
    return;
  }
  const double model = m_engine.Record().m_inductance;
  const ReferenceInductance reference =
      ComputeReferenceInductance(ShapeOf(panel), m_engine.Record());
  SetToolTip(field, ReferenceToolTip(reference, model));
  SetWarningMark(field, ModelInaccurate(reference, model));
}

std::string ReferenceToolTip(const ReferenceInductance& reference, double modelHenries) {
  if (!reference.computed) {
    return "По виткам: " + reference.reason;
  }
  const ReferenceTexts texts = FormatReference(reference, modelHenries);
  // A true minus sign, as in print, a plus for deviations upward, no sign on a zero.
  std::string_view digits = texts.deviation;
  const bool negative = digits.starts_with('-');
  if (negative) {
    digits.remove_prefix(1);
  }
  const char* sign = digits == "0,0" ? "" : negative ? "\u2212" : "+";
  std::string text = "По виткам: " + texts.inductance + " " + texts.unit + " (" + sign +
                     std::string(digits) + " %)";
  if (ModelInaccurate(reference, modelHenries)) {
    text += "\nМодель неточна для такой геометрии: расчёт по виткам отличается более чем на " +
            FormatFixed(kModelWarningPercent, 0) + " %.";
  }
  return text;
}

void CVitkorDlg::OnPaint() {
  CPaintDC dc(this);
  if (IsIconic()) {
    SendIconEraseBkgnd(dc);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT client{};
    GetClientRect(&client);
    const int x = (client.right - client.left - cxIcon + 1) / 2;
    const int y = (client.bottom - client.top - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
    return;
  }
  m_memDC.CreateCompatibleDC(&dc);
  PaintPicture(dc, IDB_ROUND_COIL, m_rectRoundPicture);
  PaintPicture(dc, IDB_SQUARE_COIL, m_rectSquarePicture);
  m_memDC.DeleteDC();
}

// Copies a picture unscaled to the rectangle's top-left corner, as far as the rectangle reaches;
// the bitmap is loaded afresh and released on every paint.
void CVitkorDlg::PaintPicture(CDC& dc, int bitmapId, const RECT& rect) {
  CBitmap* previous = m_bitmap.LoadBitmap(bitmapId) ? m_memDC.SelectObject(&m_bitmap) : nullptr;
  dc.BitBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &m_memDC, 0, 0,
            SRCCOPY);
  if (previous != nullptr) {
    m_memDC.SelectObject(previous);
  }
  m_bitmap.DeleteObject();
}

}  // namespace vitkor
