// CWaitCursor on Qt: an override cursor, which Qt keeps as a stack.
#include "wait_cursor.h"

#include <QApplication>

namespace vitkor {

CWaitCursor::CWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
  QApplication::restoreOverrideCursor();
}

}  // namespace vitkor
