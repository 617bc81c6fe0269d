#pragma once

#include "platform.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace sfumatrix {

// The real platform: Qt's dialogs and message boxes, the default printer
// through Qt's print support, the primary screen.
class QtPlatform : public Platform {
public:
    // Dialogs are shown over the window set here (may stay unset).
    void setDialogParent(QWidget* parent) { parent_ = parent; }
    // The window set above: the main window.
    QWidget* mainWindow() const { return parent_.data(); }
    // The window dialogs open over: a DialogOwner's, else the main window.
    QWidget* dialogParent() const;

    MsgButton messageBox(const MessageBoxRequest& request) override;
    std::optional<std::uint32_t> pickColor() override;
    std::optional<QString> openFileName(const QList<FileFilter>& filters) override;
    std::optional<QString> saveFileName(const QList<FileFilter>& filters) override;
    std::optional<QString> chooseFolder() override;
    void processPendingEvents() override;
    PrintOutcome printText(const QString& fontName, double pointSize, const QString& text) override;
    ScreenMetrics screen() const override;
    ScreenMetrics mainWindowScreen() const override;
    QString programFolder() const override;
    QString userDataFolder() const override;
    bool canWriteIn(const QString& folder) const override;
    void showBusy(bool busy) override;
    bool runWithProgress(const QString& label, int total, const ProgressWork& work) override;
    void endProgram() override;
    bool readFlag(const QString& key, bool fallback) const override;
    void writeFlag(const QString& key, bool value) override;
    QStringList readStrings(const QString& key) const override;
    void writeStrings(const QString& key, const QStringList& values) override;

private:
    std::optional<QString> runFileDialog(bool save, const QList<FileFilter>& filters);

    QPointer<QWidget> parent_;
    QColor lastColor_ = Qt::black; // the colour dialog's own default before any choice
};

} // namespace sfumatrix
