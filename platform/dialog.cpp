// The parts of the template dialog that are the same on every platform: data exchange, the
// framework's default handlers and the message-map dispatch.
#include "dialog.h"

namespace vitkor {

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  UpdateData(true);
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return true;
}

const MessageMapEntry* CDialog::FindEntry(Message message, int id) const {
  for (const MessageMapEntry& entry : GetMessageMap()) {
    if (entry.message == message && (message != Message::Command || entry.id == id)) {
      return &entry;
    }
  }
  return nullptr;
}

void CDialog::OnCmdMsg(int id) {
  if (const MessageMapEntry* entry = FindEntry(Message::Command, id); entry != nullptr) {
    entry->action(*this);
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  }
}

void CDialog::SendPaint() {
  if (const MessageMapEntry* entry = FindEntry(Message::Paint, 0); entry != nullptr) {
    entry->action(*this);
  }
}

HICON CDialog::SendQueryDragIcon() {
  const MessageMapEntry* entry = FindEntry(Message::QueryDragIcon, 0);
  return entry != nullptr ? entry->iconQuery(*this) : HICON();
}

}  // namespace vitkor
