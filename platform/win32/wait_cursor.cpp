// CWaitCursor on Win32: the system's wait cursor, the previous cursor restored afterwards.
#include "wait_cursor.h"

#include "win32_api.h"

namespace vitkor {

CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() {
  SetCursor(static_cast<HCURSOR>(m_previous));
}

}  // namespace vitkor
