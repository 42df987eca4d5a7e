// The diagram's file: opening, saving, and whether it has changed since.
#include "session/session.h"

#include "model/diagramfile.h"
#include "model/filebytes.h"
#include "model/filewrite.h"
#include "model/placementexercise.h"
#include "session/words.h"

#include <QFileInfo>

using namespace Module1;

namespace {

// The diagram a file holds, or why not. Only an ordinary file within the
// size limit is read, so that nothing keeps the window waiting.
std::optional<DiagramFile> readFile(const QString& fileName, PlacementCatalogue& placements,
                                    QString& problem) {
    FileRefusal unread;
    const auto bytes = fileBytes(fileName, largestDiagramFile, &unread);
    if (!bytes) {
        problem = Words::sentence(unread);
        return std::nullopt;
    }
    DiagramFileRefusal why;
    auto read = readDiagramFile(*bytes, &why);
    if (!read) problem = Words::sentence(why);
    const auto& task = read ? read->placement : std::nullopt;
    if (task && !askedPosition(*task, placements.sitesOf(task->number))) {
        problem = Words::placementRefusal(*task);
        return std::nullopt;
    }
    return read;
}

} // namespace

QByteArray Session::fileText() const {
    const ExerciseState& exercise = shown.exercise();
    if (exercise.ended) return diagramFileText({diagram(), shown.display()});
    return diagramFileText({diagram(), shown.display(), exercise.target, exercise.placement});
}

std::optional<QByteArray> Session::unsavedWork() const {
    const bool neverSaved = file.isEmpty() && !diagram().entries().empty();
    if (!neverSaved && !unsavedChanges()) return std::nullopt;
    return fileText();
}

void Session::fileSettled(const QString& fileName) {
    file = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    modified = false;
    emit changed();
}

// The diagram of a file, its switches and its exercise, in place of the one shown.
void Session::showFile(const DiagramFile& opened) {
    shown.replace(opened.diagram, opened.display,
                  {opened.exercise, false, false, opened.placement});
    if (opened.exercise != 0 || opened.placement) emit exerciseShown();
}

bool Session::openFile(const QString& fileName, bool askFirst) {
    QString problem;
    const auto opened = readFile(fileName, catalogue, problem);
    if (!opened) {
        if (questions) questions->tell(Questions::Failure::notOpened, fileName, problem);
        return false;
    }
    if (askFirst && !mayReplaceDiagram()) return false;
    showFile(*opened);
    fileSettled(fileName);
    return true;
}

void Session::restore(const DiagramFile& kept) {
    showFile(kept);
    forgetFile();
}

bool Session::save(const QString& fileName) {
    const QByteArray text = fileText();
    const QString problem = writeFileWhole(text, fileName);
    if (!problem.isEmpty()) {
        if (questions) questions->tell(Questions::Failure::notSaved, fileName, problem);
        return false;
    }
    fileSettled(fileName);
    return true;
}

bool Session::saveAs() {
    const QString name = questions ? questions->saveName(file) : QString();
    return !name.isEmpty() && save(name);
}

void Session::forgetFile() {
    fileSettled({});
}

Session::Changes Session::askAboutChanges() {
    if (!unsavedChanges()) return Changes::none;
    switch (ask(Questions::Question::saveChanges)) {
    case Questions::Answer::yes:
        return save(file) ? Changes::settled : Changes::kept;
    case Questions::Answer::no:
        return Changes::settled;
    default:
        return Changes::kept;
    }
}

Session::Changes Session::askBeforeQuitting() {
    if (!file.isEmpty()) return askAboutChanges();
    if (diagram().entries().empty()) return Changes::none;
    switch (ask(Questions::Question::saveBeforeQuitting)) {
    case Questions::Answer::yes:
        return saveAs() ? Changes::settled : Changes::kept;
    case Questions::Answer::no:
        return Changes::settled;
    default:
        return Changes::kept;
    }
}

// New asks the same, unless the question about the file's changes was
// answered already.
bool Session::mayReplaceDiagram() {
    if (questions && questions->elementBeingEntered()) return false;
    const Changes changes = askAboutChanges();
    if (changes != Changes::none) return changes == Changes::settled;
    return diagram().nc == 0 || ask(Questions::Question::startOver) == Questions::Answer::yes;
}
