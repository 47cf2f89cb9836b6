/*
 * Reads and writes the designer's five text fields in the caller's QSettings. One table pairs each
 * settings key with a DesignerData member pointer, so load and save walk the same keys in the same
 * order. Loading trims every value; saving trims too, removes the key of an empty value, then
 * syncs and reports success by the settings' status.
 */
#include "io/designer_settings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace terval {

namespace {

struct DesignerKey {
    const char* key;
    std::string DesignerData::*field;
};

constexpr DesignerKey kDesignerKeys[] = {
    {"designer/studio", &DesignerData::studio},     {"designer/engineer", &DesignerData::engineer},
    {"designer/registry", &DesignerData::registry}, {"designer/address", &DesignerData::address},
    {"designer/logo", &DesignerData::logoPath},
};

}  // namespace

DesignerData SettingsDesignerStore::load() const {
    DesignerData data;
    for (const DesignerKey& k : kDesignerKeys) {
        const QVariant value = settings_.value(QLatin1String(k.key));
        // A settings file edited by hand reads "Via Roma 1, Lodi" as a list.
        const QString text = value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(QStringLiteral(", "))
                                 : value.toString();
        data.*k.field = text.trimmed().toStdString();
    }
    return data;
}

bool SettingsDesignerStore::save(const DesignerData& data) {
    for (const DesignerKey& k : kDesignerKeys) {
        const QString value = QString::fromStdString(data.*k.field).trimmed();
        // A field that is empty or only blanks drops its key, and a missing key loads back as an
        // empty string.
        if (value.isEmpty())
            settings_.remove(QLatin1String(k.key));
        else
            settings_.setValue(QLatin1String(k.key), value);
    }
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

}  // namespace terval
