// Device identity: the "getmac" reading, the Linux adapter scan and the
// stored identity.
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/device_identity.h"
#include "shared/platform/linux/device_identity_linux.h"
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// The text starts with an empty line, followed by the column titles and a rule of equal signs. The
// reader has to pass over all three before it meets an address.
const char* kHeader =
    "\r\nPhysical Address    Transport Name\r\n"
    "=================== ==========================================================\r\n";

}  // namespace

// Each row is a whole command output and the address expected from it, where an empty string means
// that none was found. In the first row 5E is taken, then replaced by 5F, and 60 is passed over as
// disconnected, which leaves 00:1A:2B:3C:4D:5F with colons in place of the dashes.
TEST(GetmacOutput, LastConnectedAdapterWins)
{
    struct Case { const char* name; std::string body; const char* expected; };
    const Case cases[] = {
        {"two connected, one disconnected",
         std::string(kHeader) + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{11111111-2222-3333-4444-555555555555}\r\n"
                                "00-1A-2B-3C-4D-5F   \\Device\\Tcpip_{66666666-2222-3333-4444-555555555555}\r\n"
                                "00-1A-2B-3C-4D-60   Media disconnected\r\n",
         "00:1A:2B:3C:4D:5F"},
        {"only disconnected", std::string(kHeader) + "00-1A-2B-3C-4D-60   Media disconnected\r\n", ""},
        {"disconnected compared without case",
         std::string(kHeader) + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1}\r\n00-1A-2B-3C-4D-61   MEDIA DISCONNECTED\r\n",
         "00:1A:2B:3C:4D:5E"},
        {"other language: disconnected adapter not recognised",
         std::string(kHeader) + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1}\r\n00-1A-2B-3C-4D-61   Medien getrennt\r\n",
         "00:1A:2B:3C:4D:61"},
        {"address without transport column ends the scan",
         std::string(kHeader) + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1}\r\n00-1A-2B-3C-4D-61\r\n"
                                "00-1A-2B-3C-4D-62   \\Device\\Tcpip_{2}\r\n",
         "00:1A:2B:3C:4D:5E"},
        {"address as the very first line without columns", "00-1A-2B-3C-4D-61\n00-1A-2B-3C-4D-62   x\n", ""},
        {"header only", kHeader, ""},
        {"nothing printed", "", ""},
        {"N/A entries are skipped", std::string(kHeader) + "N/A                 Hardware not present\r\n", ""},
    };
    // Two rows pin down limits of the reading. Only the English words mark a disconnected adapter,
    // so "Medien getrennt" passes for a transport name and 61 wins. An address with no second
    // column stops the scan, so 5E stays and the connected 62 after it is never reached.
    for (const auto& c : cases)
        EXPECT_EQ(platform::addressFromGetmacOutput(QString::fromStdString(c.body)).toStdString(), c.expected)
            << c.name;
}

namespace {

// One adapter as the scan sees it. The defaults describe an ordinary network card, so a row names
// a type or flags only to differ from that: "0x9" has the loopback bit 0x8 set, which "0x1003" has
// not.
struct FakeInterface {
    const char* name;
    const char* operstate;
    const char* address;
    bool device;
    const char* type = "1";
    const char* flags = "0x1003";
};

// The line end is added because the kernel's own files end with one, so the readers must trim it.
// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test runs on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text + "\n");
}

// Builds a small copy of /sys/class/net below the temporary directory and returns its path, so the
// scan can run on any machine. The tree lives only as long as `tmp` does.
QString makeSysClassNet(const QTemporaryDir& tmp, std::initializer_list<FakeInterface> ifaces)
{
    QDir root(tmp.path());
    root.mkpath(QStringLiteral("net"));
    for (const auto& i : ifaces) {
        const QString dir = tmp.filePath(QStringLiteral("net/") + QLatin1String(i.name));
        QDir().mkpath(dir);
        writeFile(dir + QStringLiteral("/operstate"), i.operstate);
        writeFile(dir + QStringLiteral("/address"), i.address);
        writeFile(dir + QStringLiteral("/type"), i.type);
        writeFile(dir + QStringLiteral("/flags"), i.flags);
        // The "device" entry is what marks a physical adapter. Only its presence counts here, so
        // an empty directory does where the kernel has a link.
        if (i.device)
            QDir().mkpath(dir + QStringLiteral("/device"));
    }
    return tmp.filePath(QStringLiteral("net"));
}

}  // namespace

TEST(LinuxIdentity, LastConnectedPhysicalAdapter)
{
    QTemporaryDir tmp;
    // Only the first two rows are usable, and the second must win. The zz rows each break a single
    // rule and come last both in this list and by name, so one that was wrongly accepted would
    // replace enp2s0 and show up in the result.
    const QString net = makeSysClassNet(tmp, {
        {"enp1s0", "up", "0a:1b:2c:3d:4e:5f", true},
        {"enp2s0", "up", "0a:1b:2c:3d:4e:60", true},
        {"lo", "unknown", "00:00:00:00:00:00", false, "772", "0x9"},
        {"docker0", "up", "02:42:ac:11:00:02", false},   // virtual
        {"wlp3s0", "down", "0a:1b:2c:3d:4e:61", true},   // not connected
        {"zz0", "up", "00:00:00:00:00:00", true},        // zero address
        {"zz1", "up", "0a:1b:2c:3d:4e:62", true, "772"}, // loopback by type
        {"zz2", "up", "0a:1b:2c:3d:4e:63", true, "1", "0x9"},  // loopback by flag
        {"zz3", "up", "00:11:22:33:44:55:66:77", true},  // not a six-byte address
    });
    // The file holds the address in lower case; the scan returns it in upper case, the form that
    // addressFromGetmacOutput gives in the tests above.
    EXPECT_EQ(platform::linux_impl::adapterAddressIn(net), QStringLiteral("0A:1B:2C:3D:4E:60"));
}

TEST(LinuxIdentity, NoUsableAdapterAndMachineId)
{
    QTemporaryDir tmp;
    const QString net = makeSysClassNet(tmp, {{"lo", "unknown", "00:00:00:00:00:00", false, "772", "0x9"},
                                              {"veth1", "up", "02:42:ac:11:00:02", false}});
    EXPECT_TRUE(platform::linux_impl::adapterAddressIn(net).isEmpty());
    // A directory that does not exist gives the same empty answer as one without a usable adapter.
    EXPECT_TRUE(platform::linux_impl::adapterAddressIn(tmp.filePath(QStringLiteral("missing"))).isEmpty());

    const QString empty = tmp.filePath(QStringLiteral("empty-id"));
    const QString braces = tmp.filePath(QStringLiteral("machine-id"));
    writeFile(empty, "");
    writeFile(braces, "{3d1219c7c4c5404aaa1f6d2a48adfda4}");
    // The files are tried in order: the first does not exist, the second holds nothing but a line
    // end, and so the third supplies the id, without its braces.
    EXPECT_EQ(platform::linux_impl::machineIdFrom({tmp.filePath(QStringLiteral("none")), empty, braces}),
              QStringLiteral("3d1219c7c4c5404aaa1f6d2a48adfda4"));
    EXPECT_TRUE(platform::linux_impl::machineIdFrom({empty}).isEmpty());
}

TEST(LinuxIdentity, ThisMachineHasAnIdentityOfTheRightShape)
{
    // Whatever this machine offers, it is one of the two documented forms.
    const QString adapter = platform::adapterAddress();
    // A machine may have no usable adapter, a container for example, so an empty answer is
    // accepted and only a present one is checked for its form.
    if (!adapter.isEmpty()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$")).match(adapter).hasMatch());
    }
    const QString id = platform::deviceIdentifier();
    EXPECT_FALSE(id.contains(QLatin1Char('{')) || id.contains(QLatin1Char('}')));
}

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // appValues() is shared by the whole process, so values left by an earlier test are
        // dropped first. The storage path has to be set before initCoreStorage() runs, which opens
        // the store.
        appValues() = AppValues();
        appValues().storagePath = m_dir.path();
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
    }
    // Declared before the storage, and so destroyed after it: the directory is still there while
    // the store is being closed.
    QTemporaryDir m_dir;
    StorageRepository m_storage;
};

TEST_F(DeviceIdTest, ComputedOnceThenReadFromTheStore)
{
    QString adapter = QStringLiteral("0A:1B:2C:3D:4E:5F");
    // The two functions stand in for the adapter address and the device identifier. The first
    // captures `adapter` by reference, so the change made further down is what a new reading would
    // return.
    UtilRepository util(m_storage, {[&] { return adapter; }, [] { return QStringLiteral("machine"); }});
    ASSERT_TRUE(QCoro::waitFor(util.getDeviceId()));
    EXPECT_EQ(appValues().deviceId, QStringLiteral("0A:1B:2C:3D:4E:5F"));
    EXPECT_EQ(m_storage.getCoreData(QStringLiteral("device-id")), QStringLiteral("0A:1B:2C:3D:4E:5F"));

    // Next start with another adapter: the stored identity stands.
    adapter = QStringLiteral("0A:1B:2C:3D:4E:99");
    // Only the value in memory is cleared, as after a restart. The second call therefore has to
    // fill it again, and the old address shows that it came from the store, not from the adapter.
    appValues().deviceId.clear();
    ASSERT_TRUE(QCoro::waitFor(util.getDeviceId()));
    EXPECT_EQ(appValues().deviceId, QStringLiteral("0A:1B:2C:3D:4E:5F"));
}

TEST_F(DeviceIdTest, FallsBackToTheDeviceIdentifierWithoutBraces)
{
    m_storage.saveCoreData(QStringLiteral("device-id"), QString());  // stored empty counts as absent
    // An empty adapter address makes the repository turn to the second function.
    UtilRepository util(m_storage, {[] { return QString(); }, [] { return QStringLiteral("{ab-cd}"); }});
    ASSERT_TRUE(QCoro::waitFor(util.getDeviceId()));
    EXPECT_EQ(appValues().deviceId, QStringLiteral("ab-cd"));
    // The braces are removed before saving, so the store and the value in memory hold the same
    // text.
    EXPECT_EQ(m_storage.getCoreData(QStringLiteral("device-id")), QStringLiteral("ab-cd"));
}

TEST_F(DeviceIdTest, NoIdentityAtAllStopsTheStart)
{
    // The identifier "{}" is not empty in itself but has nothing left once its braces are gone, so
    // it must count as no identity.
    UtilRepository util(m_storage, {[] { return QString(); }, [] { return QStringLiteral("{}"); }});
    EXPECT_FALSE(QCoro::waitFor(util.getDeviceId()));
    EXPECT_TRUE(appValues().deviceId.isEmpty());
    // Nothing is saved on failure, so a later start looks for an identity afresh.
    EXPECT_TRUE(m_storage.getCoreData(QStringLiteral("device-id")).isEmpty());
    EXPECT_TRUE(UtilRepository::noIdentityMessage().contains(QStringLiteral("machine id")));
}

