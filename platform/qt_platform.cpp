#include "qt_platform.h"

#include "file_system.h"
#include "program_settings.h"
#include "text_printer.h"

#include <QCoreApplication>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

namespace sfumatrix {

namespace {

QMessageBox::Icon ToQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(MsgButton button)
{
    switch (button) {
    case MsgButton::Ok: return QMessageBox::Ok;
    case MsgButton::Yes: return QMessageBox::Yes;
    case MsgButton::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

} // namespace

MsgButton QtPlatform::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(ToQt(request.icon), request.title, request.text,
                    request.buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                         : QMessageBox::Ok,
                    dialogParent());
    box.setDefaultButton(ToQt(request.defaultButton));
    const int answer = box.exec();
    if (request.buttons == MsgButtons::Ok)
        return MsgButton::Ok;
    return answer == QMessageBox::Yes ? MsgButton::Yes : MsgButton::No;
}

std::optional<std::uint32_t> QtPlatform::pickColor()
{
    const QColor chosen = QColorDialog::getColor(lastColor_, dialogParent(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    lastColor_ = chosen;
    return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8
        | static_cast<std::uint32_t>(chosen.blue()) << 16;
}

std::optional<QString> QtPlatform::runFileDialog(bool save, const QList<FileFilter>& filters)
{
    QStringList nameFilters;
    for (const FileFilter& f : filters)
        nameFilters << f.description;
    // Qt's own dialog: its name filters ignore case, so "*.MAP" lists x.map too.
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters);
    if (!nameFilters.isEmpty())
        dialog.selectNameFilter(nameFilters.first());
    // "*.*" means every file, as it always has; Qt would hide names without a dot.
    if (auto* filterBox = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        QObject::connect(filterBox, &QComboBox::activated, &dialog, [&dialog, filters](int index) {
            auto* model = dialog.findChild<QFileSystemModel*>();
            if (model && index >= 0 && index < filters.size() && filters[index].pattern == QLatin1String("*.*"))
                model->setNameFilters({QStringLiteral("*")});
        });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPlatform::openFileName(const QList<FileFilter>& filters)
{
    return runFileDialog(false, filters);
}

std::optional<QString> QtPlatform::saveFileName(const QList<FileFilter>& filters)
{
    return runFileDialog(true, filters);
}

std::optional<QString> QtPlatform::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(dialogParent(),
                                                             QCoreApplication::translate("sfumatrix::QtPlatform",
                                                                                         "Scegli una cartella"),
                                                             QString(), QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void QtPlatform::processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PrintOutcome QtPlatform::printText(const QString& fontName, double pointSize, const QString& text)
{
    return PrintOnDefaultPrinter(fontName, pointSize, text);
}

ScreenMetrics QtPlatform::screen() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio(), {}, screen->refreshRate()};
}

ScreenMetrics QtPlatform::mainWindowScreen() const
{
    const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    ScreenMetrics metrics{screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio(), {},
                          screen->refreshRate()};
    if (parent_ && parent_->isVisible()) {
        const QRect outer = parent_->frameGeometry();
        const QRect inner = parent_->geometry();
        metrics.frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return metrics;
}

QWidget* QtPlatform::dialogParent() const { return dialogOwner() ? dialogOwner() : parent_.data(); }

QString QtPlatform::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtPlatform::userDataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool QtPlatform::canWriteIn(const QString& folder) const { return FileSystem::canWriteIn(folder); }

void QtPlatform::showBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtPlatform::runWithProgress(const QString& label, int total, const ProgressWork& work)
{
    return RunWithProgress(dialogParent(), label, total, work);
}

void QtPlatform::endProgram() { QCoreApplication::exit(0); }

bool QtPlatform::readFlag(const QString& key, bool fallback) const
{
    return ProgramSettings().value(key, fallback).toBool();
}

void QtPlatform::writeFlag(const QString& key, bool value) { ProgramSettings().setValue(key, value); }

QStringList QtPlatform::readStrings(const QString& key) const { return ProgramSettings().value(key).toStringList(); }

void QtPlatform::writeStrings(const QString& key, const QStringList& values) { ProgramSettings().setValue(key, values); }

} // namespace sfumatrix
