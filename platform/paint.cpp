// Painting over QPainter: bitmaps come from the program's resources as ":/bitmaps/<id>.bmp".
#include "paint.h"

#include <QDialog>
#include <QFile>
#include <QPainter>

#include "dialog.h"

namespace vitkor {

int GetSystemMetrics(int index) {
  return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

HICON LoadIcon(int id) {
  HICON icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral(":/icons/%1/%2.png").arg(id).arg(size);
    if (QFile::exists(path)) {
      icon.addFile(path, QSize(size, size));
    }
  }
  return icon;
}

bool CBitmap::LoadBitmap(int id) {
  m_image = QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
  return !m_image.isNull();
}

bool CBitmap::DeleteObject() {
  const bool held = !m_image.isNull();
  m_image = QImage();
  return held;
}

CDC::CDC() = default;

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC*) {
  m_memory = true;
  m_selected = &m_stockBitmap;
  return true;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (!m_memory || bitmap == nullptr) {
    return nullptr;
  }
  CBitmap* previous = m_selected;
  m_selected = bitmap;
  return previous;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                 unsigned rop) {
  if (m_painter == nullptr || source == nullptr || !source->m_memory || rop != SRCCOPY) {
    return false;
  }
  const QImage& image = source->m_selected->Image();
  const QRect wanted = QRect(xSource, ySource, width, height).intersected(image.rect());
  if (!wanted.isEmpty()) {
    m_painter->drawImage(QPoint(x + wanted.x() - xSource, y + wanted.y() - ySource), image, wanted);
  }
  return true;
}

bool CDC::DrawIcon(int x, int y, const HICON& icon) {
  if (m_painter == nullptr || icon.isNull()) {
    return false;
  }
  const int size = GetSystemMetrics(SM_CXICON);
  icon.paint(m_painter, QRect(x, y, size, size));
  return true;
}

void CDC::FillSolidRect(const RECT& rect, const QColor& color) {
  if (m_painter != nullptr) {
    m_painter->fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                        color);
  }
}

bool CDC::DeleteDC() {
  const bool was = m_memory;
  m_memory = false;
  m_selected = &m_stockBitmap;
  return was;
}

CPaintDC::CPaintDC(CDialog* dialog) : m_ownPainter(std::make_unique<QPainter>(dialog->Window())) {
  m_painter = m_ownPainter.get();
}

CPaintDC::~CPaintDC() {
  m_painter = nullptr;
}

}  // namespace vitkor
