// The window layer's types that differ by platform, on Qt: icon, control, window, painter, bitmap.
#pragma once

#include <QIcon>
#include <QImage>

class QDialog;
class QPainter;
class QWidget;

namespace vitkor {

using HICON = QIcon;                    // an application icon, every size it holds
using ControlHandle = QWidget*;         // a control of a dialog
using WindowHandle = QDialog*;          // a dialog's window
using DeviceContextHandle = QPainter*;  // what a paint device context draws with
using BitmapHandle = QImage;            // the pixels of a loaded bitmap

}  // namespace vitkor
