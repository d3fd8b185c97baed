// The Qt dialog suites' fixture: the real dialog, and its controls read and used as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "coil_engine.h"
#include "vitkor_dlg.h"

namespace vitkor::testing_support {

class QtDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create()); }

  QWidget* Item(int id) const { return dialog.GetDlgItem(id); }
  std::string Text(int id) const { return qobject_cast<QLabel*>(Item(id))->text().toStdString(); }
  std::string ToolTip(int id) const { return Item(id)->toolTip().toStdString(); }

  // Replaces the edit's text from the keyboard, as a user does: select all, delete, type.
  void Type(int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Item(id));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // Replaces the edit's text as a paste does (the keyboard types ASCII only here: «ПЭТВ-2»).
  void Paste(int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Item(id));
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
  }
  void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton); }

  // Clicks the button and answers the warning box the press opens; its text, or empty.
  QString ClickReadingTheWarning(int id) {
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    poll.start(5);
    Click(id);
    return shown;
  }

  const CoilEngine engine;
  CVitkorDlg dialog;
};

}  // namespace vitkor::testing_support
