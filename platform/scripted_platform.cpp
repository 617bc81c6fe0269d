/*
 * Answers each Platform call from public queues a test fills beforehand, and records what the
 * program asked for in public vectors and counters. File, folder and colour dialogs take the front
 * of their deque and throw std::logic_error when it is empty. A message box with nothing queued
 * returns the request's default button instead. Flags and string lists are read from and written
 * to the same maps, so a value written is the value read back. File access stays real, except that
 * the program folder can be reported read-only.
 */
#include "scripted_platform.h"

#include "file_system.h"

#include <QCoreApplication>

namespace sfumatrix {

ScriptedPlatform::ScriptedPlatform(QString programFolder)
    : programFolder_(std::move(programFolder))
{
}

bool ScriptedPlatform::runWithProgress(const QString& label, int /*total*/, const ProgressWork& work)
{
    progressLabels.push_back(label);
    dialogOwners.push_back(dialogOwner());
    // The work runs at once on the caller's thread and its result is returned unchanged; cancel
    // starts already set when cancelLongWork is, and neither total nor the done counter is read
    // back.
    std::atomic<bool> cancel{cancelLongWork};
    std::atomic<int> done{0};
    return work(cancel, done);
}

MsgButton ScriptedPlatform::messageBox(const MessageBoxRequest& request)
{
    shownMessages.push_back(request);
    if (messageAnswers.empty())
        return request.defaultButton;
    const MsgButton answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<std::uint32_t> ScriptedPlatform::pickColor()
{
    // Recorded before the empty check, so even a call that throws leaves its start colour here.
    colorDialogStartColors.push_back(lastColor_);
    if (colors.empty())
        throw std::logic_error("colour dialog opened with no scripted answer");
    if (whileColorDialogOpen)
        whileColorDialogOpen();
    const std::optional<std::uint32_t> answer = colors.front();
    colors.pop_front();
    // A Cancel leaves lastColor_ as it was: answers 5 then nullopt make the following dialog open
    // on 5 again.
    if (answer)
        lastColor_ = *answer;
    return answer;
}

std::optional<QString> ScriptedPlatform::openFileName(const QList<FileFilter>& filters)
{
    fileDialogFilters.push_back(filters);
    dialogOwners.push_back(dialogOwner());
    if (openNames.empty())
        throw std::logic_error("open dialog shown with no scripted answer");
    const auto answer = openNames.front();
    openNames.pop_front();
    return answer;
}

std::optional<QString> ScriptedPlatform::saveFileName(const QList<FileFilter>& filters)
{
    fileDialogFilters.push_back(filters);
    dialogOwners.push_back(dialogOwner());
    if (saveNames.empty())
        throw std::logic_error("save dialog shown with no scripted answer");
    const auto answer = saveNames.front();
    saveNames.pop_front();
    return answer;
}

void ScriptedPlatform::processPendingEvents()
{
    ++eventPasses;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ScriptedPlatform::canWriteIn(const QString& folder) const
{
    // An exact string match: the same folder written another way goes to the real check.
    if (programFolderReadOnly && folder == programFolder_)
        return false;
    return FileSystem::canWriteIn(folder);
}

std::optional<QString> ScriptedPlatform::chooseFolder()
{
    dialogOwners.push_back(dialogOwner());
    if (folders.empty())
        throw std::logic_error("folder dialog shown with no scripted answer");
    const auto answer = folders.front();
    folders.pop_front();
    return answer;
}

QStringList ScriptedPlatform::readStrings(const QString& key) const
{
    const auto found = strings.find(key);
    return found == strings.end() ? QStringList() : found->second;
}

bool ScriptedPlatform::readFlag(const QString& key, bool fallback) const
{
    const auto found = flags.find(key);
    return found == flags.end() ? fallback : found->second;
}

PrintOutcome ScriptedPlatform::printText(const QString& fontName, double pointSize, const QString& text)
{
    if (printerFailure)
        return {false, *printerFailure};
    printJobs.push_back({fontName, pointSize, text});
    return {};
}

} // namespace sfumatrix
