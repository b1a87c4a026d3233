// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor for the web pages' figures: the plainest Qt Widgets window with a
// code box and an output box, built with the same Qt for WebAssembly and
// served the same way. Typing copies the code box into the output box. No
// tables, no menus, no fonts of its own, no other window.

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    auto *code = new QLineEdit;
    auto *output = new QLineEdit;
    output->setReadOnly(true);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(code);
    layout->addWidget(output);
    QObject::connect(code, &QLineEdit::textChanged, output, &QLineEdit::setText);
    window.move(239, 116);
    window.show();
    code->setFocus();
    return QApplication::exec();
}
