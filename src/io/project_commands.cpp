#include "io/project_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "common/atomic_file.h"
#include "io/project_file.h"
#include "io/project_option_keys.h"

namespace terval {

namespace {

// The hourglass for the lifetime of a file routine, whichever way it leaves.
class BusyPointer {
  public:
    explicit BusyPointer(UserPrompts& prompts) : prompts_(prompts) { prompts_.setBusy(true); }
    ~BusyPointer() { release(); }
    void release() {
        if (!released_) prompts_.setBusy(false);
        released_ = true;
    }

  private:
    UserPrompts& prompts_;
    bool released_ = false;
};

ProjectFileContent contentOf(const ProjectAccess& window) {
    ProjectFileContent content;
    for (int i = 0; i < kProjectBoxCount; ++i) {
        content.boxTexts[i] = window.boxText(kProjectFileBoxes[i]);
    }
    content.layerCount = window.state().LayerCount;
    content.drainageText = window.boxText(Box::DrainageCode);
    content.layers = window.state().Layers;
    content.options = projectOptionsOf(window);
    content.keptLines = window.keptOptionLines();
    return content;
}

// The box as the save's message names it (UTF-8): the window's caption of it.
const char* boxName(Box box) {
    switch (box) {
        case Box::Client:
            return "Committente";
        case Box::Site:
            return "Cantiere";
        case Box::Locality:
            return "Località";
        case Box::WaterDepth:
            return "Profondità falda";
        case Box::WidthMin:
            return "Dimensione minima B";
        case Box::WidthMax:
            return "Dimensione massima B";
        case Box::WidthStep:
            return "Incremento B";
        case Box::Length:
            return "Dimensione lato L";
        case Box::DepthMin:
            return "Profondità minima D";
        case Box::DepthMax:
            return "Profondità massima D";
        case Box::DepthStep:
            return "Incremento D";
        case Box::SafetyFactor:
            return "Fattore di sicurezza";
        case Box::EccentricityB:
            return "Eccentricità lato B";
        case Box::EccentricityL:
            return "Eccentricità lato L";
        case Box::SlopeAngle:
            return "Angolo inclinazione pendio";
        case Box::BaseTiltAngle:
            return "Angolo inclinazione base fondazione";
        case Box::LoadVertical:
            return "Carico verticale";
        case Box::LoadHorizontalOrAngle:
            return "Carico orizzontale o inclinazione";
        default:
            return "";
    }
}

// Opened without blocking and kept only when it is a regular file: opening a FIFO waits for a
// writer, and a device may never end.
std::optional<QByteArray> readBounded(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxProjectFileBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // At most one byte more than a project file may hold, so that a larger one is told apart.
    QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// The file's options with those of `overrides` in place of the same keys.
ProjectOptions withOverrides(ProjectOptions options, const ProjectOptions& overrides) {
    for (const ProjectOption& override : overrides) {
        std::erase_if(options, [&](const ProjectOption& o) { return o.key == override.key; });
        options.push_back(override);
    }
    return options;
}

// The block's lines the program does not know, in file order: its unknown keys, then the other
// blocks.
QStringList unknownLines(const ProjectAccess& window, const ProjectFileReading& reading) {
    QStringList kept;
    if (!reading.options) return kept;
    for (size_t i = 0; i < reading.options->size(); ++i) {
        if (!isKnownOptionKey(window, (*reading.options)[i].key))
            kept << reading.optionLines[static_cast<qsizetype>(i)];
    }
    return kept + reading.otherBlocks;
}

// What the person should know of a block that was read in full: a repeated block, keys that look
// like misspelt known keys.
void warnOfBlock(ProjectAccess& window, const ProjectFileReading& reading, const QString& path) {
    if (reading.optionHeaders > 1) {
        window.prompts().warning(QString::fromUtf8(kRepeatedBlockMessage) + path +
                                 QString::fromUtf8(kRepeatedBlockNote));
    }
    if (!reading.options) return;
    const std::vector<MisspeltKey> misspelt = misspeltKeys(window, *reading.options);
    if (misspelt.empty()) return;
    QStringList named;
    for (size_t i = 0; i < misspelt.size() && i < size_t{kMisspeltKeysNamed}; ++i)
        named << misspelt[i].key + QStringLiteral(" (forse ") + misspelt[i].meant + u')';
    QString text = QString::fromUtf8(kMisspeltKeysMessage) + path + QStringLiteral(": ") +
                   named.join(QStringLiteral(", "));
    if (misspelt.size() > size_t{kMisspeltKeysNamed})
        text += QStringLiteral(" e altre ") + QString::number(misspelt.size() - kMisspeltKeysNamed);
    window.prompts().warning(text);
}

// False when a field was missing or unreadable.
bool apply(ProjectAccess& window, const ProjectFileReading& reading,
           const ProjectOptions& overrides) {
    // The options first, as a user picks the method before typing: the rule of the load box reads
    // the method (Meyerhof's angle), and the drainage code below selects the check.
    const bool optionsRead = applyProjectOptions(
        window, withOverrides(reading.options.value_or(ProjectOptions{}), overrides));
    for (int i = 0; i < kProjectBoxCount; ++i) {
        if (reading.boxTexts[i]) window.setBoxText(kProjectFileBoxes[i], *reading.boxTexts[i]);
    }
    if (reading.layerCount) window.chooseLayerCount(*reading.layerCount);
    if (reading.drainageText) window.setBoxText(Box::DrainageCode, *reading.drainageText);
    if (reading.drainage == DrainageCode::None) return optionsRead && !reading.failed;

    const bool drained = reading.drainage == DrainageCode::Drained;
    window.setDrainage(drained ? Drainage::Drained : Drainage::Undrained);
    // An undrained file's cohesion is its cu.
    const LayerBox cohesion = drained ? LayerBox::Cohesion : LayerBox::UndrainedCohesion;
    for (int row = 0; row < static_cast<int>(reading.rows.size()); ++row) {
        const LayerRowTexts& texts = reading.rows[row];
        if (texts.bottom) window.setLayerText(LayerBox::Bottom, row, *texts.bottom);
        if (texts.cohesion) window.setLayerText(cohesion, row, *texts.cohesion);
        if (texts.phi) window.setLayerText(LayerBox::Phi, row, *texts.phi);
        if (texts.gamma) window.setLayerText(LayerBox::Gamma, row, *texts.gamma);
    }
    return optionsRead && !reading.failed;
}

}  // namespace

QString AskSaveFileName(UserPrompts& prompts) {
    return prompts.saveFileName(QString::fromLatin1(kProjectFileFilter));
}

bool SaveProject(ProjectAccess& window, const QString& path, FileSteps& steps) {
    const ProjectFileContent content = contentOf(window);
    if (const std::optional<Box> box = boxOutsideWindows1252(content)) {
        window.prompts().message(
            QString::fromUtf8(kUnsavableTextMessage) + QString::fromUtf8(boxName(*box)),
            MessageIcon::Exclamation);
        return false;
    }
    BusyPointer busy(window.prompts());
    const std::optional<QByteArray> bytes = writeProjectFile(content, window.locale());
    int error = 0;
    const ReplaceOutcome outcome =
        bytes ? replaceFile(path, *bytes, steps, &error) : ReplaceOutcome::Failed;
    busy.release();
    if (outcome == ReplaceOutcome::Failed) {
        // The file, and the system's reason when the system refused it (not for a value the
        // file cannot hold).
        QString text = QString::fromLatin1(kSaveFailedMessage) + QLatin1Char(' ') + path;
        if (error != 0) text += QStringLiteral(": ") + systemReason(error);
        window.prompts().message(text, MessageIcon::Exclamation);
        return false;
    }
    // The file is in place: the project is saved, and the user learns what is not certain.
    if (outcome == ReplaceOutcome::Unconfirmed) {
        window.prompts().message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                                 MessageIcon::Exclamation);
    }
    window.setWindowCaption(QString::fromLatin1(kSavedCaption) + QFileInfo(path).fileName());
    return true;
}

bool LoadProject(ProjectAccess& window, const QString& path, const ProjectOptions& overrides) {
    if (path.isEmpty()) return false;
    BusyPointer busy(window.prompts());
    bool failed = true;
    const std::optional<QByteArray> bytes = readBounded(path);
    // A file refused whole leaves the project as it was; one that is read replaces it all.
    if (bytes && readProjectFields(*bytes)) {
        window.startAfresh();
        const WindowBeforeLoad before{window.layerCount(), window.boxText(Box::DrainageCode)};
        if (const auto reading = readProjectFile(*bytes, before, window.locale())) {
            failed = !apply(window, *reading, overrides);
            window.keepOptionLines(unknownLines(window, *reading));
            busy.release();
            warnOfBlock(window, *reading, path);
        }
    }
    busy.release();
    if (failed) {
        window.prompts().message(QString::fromLatin1(kOpenFailedMessage) + path,
                                 MessageIcon::Information);
        return false;
    }
    window.setWindowCaption(QString::fromLatin1(kLoadedCaption) + QFileInfo(path).fileName());
    return true;
}

QString OpenProjectDialog(UserPrompts& prompts) {
    return prompts.openFileName(QString::fromLatin1(kProjectFileFilter));
}

}  // namespace terval
