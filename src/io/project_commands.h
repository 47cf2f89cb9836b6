#pragma once

#include <QString>

#include "common/atomic_file.h"
#include "common/titles.h"
#include "common/user_prompts.h"
#include "io/project_access.h"

// The Save As and Open commands of the main window and the routines they use.
namespace terval {

inline constexpr const char* kProjectFileFilter = "Files programma (*.qam)|*.qam|";
inline constexpr const char* kSavedCaption = kAppFileCaption;
inline constexpr const char* kLoadedCaption = kAppFileCaption;
// Followed by a blank, the file's name and, after ": ", the system's reason.
inline constexpr const char* kSaveFailedMessage = "Errore durante il salvataggio del file";
// Followed by the box's name (UTF-8).
inline constexpr const char* kUnsavableTextMessage =
    "Impossibile salvare il file: caratteri non ammessi nella casella ";
inline constexpr const char* kOpenFailedMessage = "Impossibile aprire il file ";
// Warnings of Open: the first followed by the file's name and kRepeatedBlockNote, the second by
// the file's name, ": " and the keys, each with the known key it resembles ("(forse ...)").
inline constexpr const char* kRepeatedBlockMessage = "Blocco [terval] ripetuto nel file ";
inline constexpr const char* kRepeatedBlockNote =
    ": i blocchi sono letti come uno solo, e di una chiave ripetuta vale l'ultima";
inline constexpr const char* kMisspeltKeysMessage =
    "Chiavi non riconosciute (conservate, ma non lette) nel file ";
// How many misspelt keys the warning names; "e altre N" counts the rest.
inline constexpr int kMisspeltKeysNamed = 5;

// The save dialog (it asks before overwriting); empty when the user cancels.
QString AskSaveFileName(UserPrompts& prompts);

// Writes the project to `path`. The bytes go to a temporary file beside it, which replaces the
// target only once every byte was written and synced, so a failed save leaves the file on disk as
// it was. False, after the message, when the file could not be written, or a box holds a character
// the file cannot (the message names the box; nothing is written); true, after a warning, when it
// is in place but the system could not confirm it is on the disk for good.
bool SaveProject(ProjectAccess& window, const QString& path, FileSteps& steps = systemFileSteps());

// Reads the project at `path` into the window's boxes, whose rules rebuild the project state.
// A file that can be read starts the project afresh (as the program starts), so that nothing of
// the project before stays: what the file holds is all there is.
// The options of its [terval] block are selected first, with `overrides` in place of the file's
// value of the same key (terval-batch's command line). Lines of the block the program does not
// know are kept with the project, to be saved as they were; a warning names keys that look like
// misspelt known keys, and a repeated block. True when every field was read; false, after the
// message,
// when the file could not be opened or read in full, or is not a regular file (a FIFO or a device
// is refused without waiting). An empty path does nothing and gives false.
bool LoadProject(ProjectAccess& window, const QString& path, const ProjectOptions& overrides = {});

// Open's dialog, on project files: the chosen path, empty when cancelled. ProjectSession runs
// Open and Save As with it and AskSaveFileName.
QString OpenProjectDialog(UserPrompts& prompts);

}  // namespace terval
