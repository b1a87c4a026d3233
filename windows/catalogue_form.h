// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A catalogue window on the desktop: the five boxes, Quit and Clear, the
// captions and the banner of one of the five catalogue windows, running the
// lookup on every change of its code box.

#include "editions/windows.h"
#include "lookup/lookup.h"
#include "windows/catalogue_layout.h"
#include "windows/window_frame.h"

#include <QMainWindow>

#include <array>

class QLineEdit;

namespace vornix {

class CatalogueForm final : public QMainWindow, public CatalogueWindow {
    Q_OBJECT

public:
    // Builds the window as loading it does: controls created, the load
    // action run, the focus in the code box. Not yet shown.
    explicit CatalogueForm(WindowId form, QWidget *parent = nullptr);

    // Clear: all five boxes emptied, then the focus step of the design.
    void clear();

    bool codeBoxHolds(std::string_view code) const override;
    bool codeBoxEmpty() const override;
    void writeCodeBox(std::string_view text) override;
    void writeField(Field field, std::string_view text) override;
    void focusCodeBox() override;
    void showInfoWindow() override;

signals:
    // Quit was pressed; the owner runs the quit sequence.
    void quitRequested();
    // The lookup asks for the Info window; the owner shows it without waiting.
    void infoWindowRequested();
    // The close box was clicked; the window stays until its owner unloads it.
    void closeBoxClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void alignClientArea();
    QLineEdit *&fieldBox(Field field) { return fields_[static_cast<int>(field)]; }

    const CatalogueDesign &design_;
    const LookupTable &table_;
    WindowFrame frame_;
    QLineEdit *code_ = nullptr;
    std::array<QLineEdit *, 4> fields_{};
};

} // namespace vornix
