#include "io/designer_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace terval {
namespace {

// What is saved reads back; an emptied field leaves the settings, blanks around a text go.
TEST(DesignerSettings, SavedDataReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("terval.conf");
    DesignerData data;
    data.studio = "Studio Tecnico Rossi";
    data.engineer = " Ing. Niccolò Rossi ";
    data.registry = "Ordine degli Ingegneri di Lodi n. 1234";
    data.address = "Via Roma 1, 26900 Lodi";
    data.logoPath = "/home/rossi/logo.png";
    {
        QSettings settings(path, QSettings::IniFormat);
        SettingsDesignerStore store(settings);
        EXPECT_EQ(store.load(), DesignerData{});
        EXPECT_TRUE(store.save(data));
    }
    QSettings settings(path, QSettings::IniFormat);
    SettingsDesignerStore store(settings);
    DesignerData expected = data;
    expected.engineer = "Ing. Niccolò Rossi";
    EXPECT_EQ(store.load(), expected);

    expected.studio.clear();
    EXPECT_TRUE(store.save(expected));
    EXPECT_FALSE(settings.contains("designer/studio"));
    EXPECT_EQ(store.load(), expected);
}

// A settings file edited by hand: a value with commas reads as a list, and comes back whole.
TEST(DesignerSettings, AnAddressWithCommasTypedInTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("terval.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[designer]\naddress=Via Roma 1, 26900 Lodi\n");
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(SettingsDesignerStore(settings).load().address, "Via Roma 1, 26900 Lodi");
}

// Settings that cannot be written say so.
TEST(DesignerSettings, AFailedSaveIsReported) {
    QSettings settings("/proc/terval-designer.conf", QSettings::IniFormat);
    SettingsDesignerStore store(settings);
    DesignerData data;
    data.engineer = "Ing. Anna Verdi";
    EXPECT_FALSE(store.save(data));
}

}  // namespace
}  // namespace terval
