#pragma once

#include "platform.h"

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace sfumatrix {

// A stand-in platform for tests: every dialog is answered from a queue and
// every message box is recorded with all its fields, so a test can assert
// exact texts. File access stays real; the program folder is whatever the
// test names (a temporary folder), and so is the user's data folder (none
// unless the test names one).
class ScriptedPlatform : public Platform {
public:
    struct PrintJob {
        QString fontName;
        double pointSize = 0;
        QString text;
    };

    explicit ScriptedPlatform(QString programFolder);

    // Answers, consumed in order. A message box with no answer left gets its
    // default button; a dialog with no answer left is a test fault and throws.
    std::deque<MsgButton> messageAnswers;
    std::deque<std::optional<std::uint32_t>> colors; // nullopt: Cancel
    std::deque<std::optional<QString>> openNames;
    std::deque<std::optional<QString>> saveNames;
    std::deque<std::optional<QString>> folders; // the folder dialog's answers; nullopt: Cancel

    // What the program asked for.
    std::vector<MessageBoxRequest> shownMessages;
    std::vector<std::uint32_t> colorDialogStartColors; // the colour each dialog opened on
    std::vector<QList<FileFilter>> fileDialogFilters;
    std::map<QString, bool> flags; // what readFlag finds and writeFlag leaves
    std::map<QString, QStringList> strings; // what readStrings finds and writeStrings leaves
    std::vector<PrintJob> printJobs;
    int eventPasses = 0;
    bool programEnded = false;
    int busyShown = 0;
    std::vector<QString> progressLabels; // of every long work, in order
    // The window each file dialog and progress window opened over (null: the main window).
    std::vector<const QWidget*> dialogOwners;
    bool cancelLongWork = false;         // set: "Annulla" is pressed before the work starts

    // Runs while the colour dialog is "open", before it answers.
    std::function<void()> whileColorDialogOpen;

    ScreenMetrics screenMetrics{QRect(0, 0, 800, 600), QRect(0, 0, 800, 570), 1.0, {}};
    std::optional<QString> printerFailure; // set: printing fails with this reason
    QString dataFolder;                    // the user's data folder; empty: none
    bool programFolderReadOnly = false;    // set: the program folder counts as read-only

    MsgButton messageBox(const MessageBoxRequest& request) override;
    std::optional<std::uint32_t> pickColor() override;
    std::optional<QString> openFileName(const QList<FileFilter>& filters) override;
    std::optional<QString> saveFileName(const QList<FileFilter>& filters) override;
    std::optional<QString> chooseFolder() override;
    void processPendingEvents() override;
    PrintOutcome printText(const QString& fontName, double pointSize, const QString& text) override;
    ScreenMetrics screen() const override { return screenMetrics; }
    QString programFolder() const override { return programFolder_; }
    QString userDataFolder() const override { return dataFolder; }
    bool canWriteIn(const QString& folder) const override;
    void showBusy(bool busy) override { busyShown += busy ? 1 : 0; }
    bool runWithProgress(const QString& label, int total, const ProgressWork& work) override;
    void endProgram() override { programEnded = true; }
    bool readFlag(const QString& key, bool fallback) const override;
    void writeFlag(const QString& key, bool value) override { flags[key] = value; }
    QStringList readStrings(const QString& key) const override;
    void writeStrings(const QString& key, const QStringList& values) override { strings[key] = values; }

private:
    QString programFolder_;
    std::uint32_t lastColor_ = 0;
};

} // namespace sfumatrix
