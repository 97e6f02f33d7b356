// Stores on a server in the window.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "host/desktop/binding/qt_text.h"
#include "tests/host/desktop/desktop_fixture.h"
#include "tests/host/store/store_names.h"

namespace qorhost::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Takes calls and says nothing, as a server does that is overloaded, or behind a network that was
/// cut.
class SilentServer {
 public:
  explicit SilentServer(const std::filesystem::path& folder)
      : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string place = (folder / ".s.PGSQL.5432").string();
    place.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(socket_, 1), 0);
  }
  ~SilentServer() { ::close(socket_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

 private:
  int socket_;
};

class ServerStores : public DesktopTest {
 protected:
  void SetUp() override {
    if (!WhyNoServer().empty()) {
      GTEST_SKIP() << WhyNoServer();
    }
    name_ = NewServerName();
    PutStore(name_,
             {true,
              [] {
                return qorcred::FromCivil({2026, 1, 31, 14, 5, 9});
              },
              {}},
             Standing::kStays);
  }

  std::string name_;
};

TEST_F(ServerStores, AreOpenedByTheirNamesAndWorkedOn) {
  answers_->Type(QString::fromStdString(name_));
  ChooseInMenu("Open server…");
  ASSERT_NE(window().place(), nullptr);
  window().ShowUnit(kUnit);
  window().ShowScreen(QStringLiteral("credentials"));
  Choose("cboCredentialType", "Standard 26-Bit Card");
  Type("txtPINStart", "9001");
  Type("txtFacilityCode", "7");
  Click("saveButton");
  EXPECT_EQ(Told(), "Saved Standard 26-Bit Card-9001.");
  EXPECT_EQ(Cell("SELECT Count(*) FROM CredentialBank WHERE PINNo=9001"), "1");
}

TEST_F(ServerStores, AreRememberedAsTheLastStore) {
  answers_->Type(QString::fromStdString(name_));
  ChooseInMenu("Open server…");
  EXPECT_TRUE(window().close());
  MakeWindow();
  window().OpenLastStore();
  ASSERT_NE(window().place(), nullptr);
  EXPECT_EQ(Cell("SELECT Count(*) FROM Units"), "3");
}

TEST_F(ServerStores, ThatAreNotThereAreToldAndTheProgramGoesOn) {
  answers_->Click(QMessageBox::Ok);
  EXPECT_FALSE(window().OpenStore(NewServerName()));
  EXPECT_THAT(answers_->LastText(), HasSubstr("create it first"));
  answers_->Click(QMessageBox::Ok);
  EXPECT_FALSE(window().OpenStore("postgresql:///none?host=" + File("nowhere").string()));
  EXPECT_THAT(answers_->LastText(), testing::Not(IsEmpty()));
  EXPECT_TRUE(window().OpenStore(name_));
}

TEST_F(ServerStores, AreBackedUpIntoAFile) {
  ASSERT_TRUE(window().OpenStore(name_));
  answers_->Type(QString::fromStdString(File("monday.db").string()));
  ChooseInMenu("Back up…");
  EXPECT_THAT(Told(), testing::StartsWith("Backed up to " + File("monday.db").string()));
  EXPECT_TRUE(window().OpenStore(File("monday.db")));
  EXPECT_EQ(Cell("SELECT Count(*) FROM Units"), "3");
}

TEST_F(ServerStores, AreCheckedAsFilesAre) {
  ASSERT_TRUE(window().OpenStore(name_));
  ChooseInMenu("Check the store…");
  EXPECT_EQ(Told(), "Nothing is wrong: the store, its rows and the history are in order.");
}

TEST_F(ServerStores, AServerThatSaysNothingIsWaitedForUntilCancel) {
  const SilentServer silent(File("."));
  const CancelPress cancel(window());
  EXPECT_FALSE(window().OpenStore("postgresql:///none?port=5432&host=" + File("").string()));
  EXPECT_TRUE(cancel.done());
  EXPECT_LT(cancel.looksAfterwards(), 5);
  EXPECT_EQ(Told(), "Cancelled. Nothing was opened.");
  EXPECT_TRUE(window().OpenStore(name_));
}

TEST_F(ServerStores, TheNameStandsThereAgainWhereItCouldNotBeOpened) {
  const QString wrong = QString::fromStdString(NewServerName());
  answers_->Type(wrong);
  answers_->Click(QMessageBox::Ok);
  Click("serverButton");
  std::string offered;
  answers_->With([&offered](QDialog& dialog) {
    offered = FromQt(dialog.findChild<QLineEdit*>()->text());
    dialog.reject();
  });
  Click("serverButton");
  EXPECT_EQ(offered, FromQt(wrong));
}

TEST_F(DesktopTest, APasswordInANameIsNotShownAgain) {
  for (const char* typed :
       {"postgresql://anna:secret@nowhere/building", "service=x password=secret",
        "postgresql:///b?host=/nowhere&password=secret&user=anna", "psql://anna:secret@host/b"}) {
    answers_->Type(QString::fromLatin1(typed));
    answers_->Click(QMessageBox::Ok);
    if (std::string(typed).starts_with("psql")) {
      answers_->With([](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QLineEdit*>()->text().contains(QStringLiteral("secret")));
        dialog.reject();
      });
    }
    ChooseInMenu("Open server…");
    EXPECT_THAT(answers_->LastText(), testing::Not(HasSubstr("secret")));
  }
  EXPECT_EQ(window().place(), nullptr);
}

TEST_F(DesktopTest, ANameThatIsNoServersIsAskedForAgain) {
  answers_->Type(QStringLiteral("building.db"));
  answers_->Click(QMessageBox::Ok);
  answers_->With([](QDialog& dialog) { dialog.reject(); });
  ChooseInMenu("Open server…");
  EXPECT_THAT(answers_->LastText(), HasSubstr("building.db is no store on a server."));
  EXPECT_EQ(window().place(), nullptr);
}

}  // namespace
}  // namespace qorhost::test
