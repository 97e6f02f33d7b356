#include "host/store/postgres/connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>  // kill
#include <sys/types.h>

#include <array>
#include <chrono>
#include <string>

#include "host/store/server_name.h"
#include "host/store/server_passwords.h"
#include "host/store/store_error.h"
#include "test_server.h"

namespace qorhost::postgres::test {

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// What opening a store of that name, or running a statement there, fails with.
template <typename Action>
std::string FailureOf(Action action, StoreFault fault) {
  try {
    action();
  } catch (const StoreError& failure) {
    EXPECT_EQ(static_cast<int>(failure.fault()), static_cast<int>(fault)) << failure.what();
    return failure.what();
  }
  return "nothing failed";
}

std::string FailureToOpen(const std::string& name, StoreFault fault) {
  return FailureOf([&name] { const Connection opened(name); }, fault);
}

TEST(ServerName, IsToldFromAFile) {
  EXPECT_TRUE(IsServerName("postgresql://server/buildings"));
  EXPECT_TRUE(IsServerName("postgres://server/buildings"));
  EXPECT_TRUE(IsServerName("postgresql:///buildings?host=/run/postgresql"));
  EXPECT_TRUE(IsServerName("service=buildings"));
  for (const char* file : {"building.db", "/var/postgresql/building.db", "postgresql",
                           "service=", "postgresql.db", "./postgresql:x", ""}) {
    EXPECT_FALSE(IsServerName(file)) << file;
  }
}

TEST(ServerName, HoldsNoPassword) {
  for (const char* name : {"postgresql://anna:geheim@server/buildings",
                           "postgresql://server/buildings?password=geheim",
                           "postgresql://server/buildings?sslpassword=geheim"}) {
    EXPECT_THAT(FailureToOpen(name, StoreFault::kRefused),
                AllOf(HasSubstr("~/.pgpass"), Not(HasSubstr("geheim"))))
        << name;
  }
}

TEST(ServerName, ThatCannotBeReadIsNotRepeated) {
  EXPECT_THAT(FailureToOpen("postgresql://anna:geheim@server:port:x/%zz", StoreFault::kCannotOpen),
              AllOf(HasSubstr("postgresql://HOST/DATABASE"), Not(HasSubstr("geheim"))));
}

TEST(ServerName, OfAServerThatIsNotThereIsToldSo) {
  EXPECT_THAT(FailureToOpen("postgresql:///buildings?host=/nowhere", StoreFault::kNoServer),
              AllOf(HasSubstr("The store 'postgresql:///buildings' cannot be opened: "),
                    HasSubstr("No such file or directory; Is the server running"),
                    HasSubstr("socket? (the server cannot be reached: "), Not(HasSubstr("\n"))));
}

TEST(ServerName, OfAServiceThatIsNotDefinedHasNoAdviceAboutTheNetwork) {
  EXPECT_THAT(FailureToOpen("service=nobody_defines_this", StoreFault::kCannotOpen),
              AllOf(HasSubstr("\"nobody_defines_this\" not found"), Not(HasSubstr("("))));
}

class ServerConnection : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = TestServer::Missing(); !missing.empty()) {
      GTEST_SKIP() << missing;
    }
  }
};

TEST_F(ServerConnection, RunsStatementsWithTextsAndNull) {
  Connection connection(TestServer::Shared().NameOf("postgres"));
  const std::array sent{Sent("O'Brien"), Sent(), Sent("42")};
  const Result result =
      connection.Run("SELECT $1::text AS a, $2::text AS b, $3::int4 + 1 AS c", sent);
  ASSERT_EQ(result.rows(), 1);
  ASSERT_EQ(result.columns(), 3);
  EXPECT_EQ(result.NameOf(0), "a");
  EXPECT_EQ(result.Text(0, 0), "O'Brien");
  EXPECT_TRUE(result.IsNull(0, 1));
  EXPECT_EQ(result.Number(0, 2), 43);
}

TEST_F(ServerConnection, TellsWhatTheServerRefuses) {
  Connection connection(TestServer::Shared().NameOf("postgres"));
  EXPECT_THAT(FailureOf([&] { connection.Run("SELECT 1/0"); }, StoreFault::kOther),
              HasSubstr("The statement failed: division by zero"));
  EXPECT_THAT(FailureOf([&] { connection.Run("SELECT * FROM nothing"); }, StoreFault::kOther),
              HasSubstr("does not exist"));
  EXPECT_EQ(connection.Run("SELECT 1").Number(0, 0), 1);
}

TEST_F(ServerConnection, RefusesTextsThatAServerCannotKeep) {
  Connection connection(TestServer::Shared().NameOf("postgres"));
  const std::array nul{Sent(std::string_view("a\0b", 3))};
  EXPECT_THAT(FailureOf([&] { connection.Run("SELECT $1::text", nul); }, StoreFault::kRefused),
              HasSubstr("the character NUL"));
  const std::array bytes{Sent("\xC3(")};
  EXPECT_THAT(FailureOf([&] { connection.Run("SELECT $1::text", bytes); }, StoreFault::kOther),
              HasSubstr("no UTF-8"));
}

TEST_F(ServerConnection, TellsOfADatabaseThatIsNotThere) {
  EXPECT_THAT(FailureToOpen(TestServer::Shared().NameOf("nowhere"), StoreFault::kCannotOpen),
              AllOf(HasSubstr("\"nowhere\" does not exist"), Not(HasSubstr("reached"))));
}

TEST_F(ServerConnection, ForgetsATypedPasswordThatIsWrongAndNoOther) {
  TestServer::Shared().AddUser("guarded", "kept secret");
  const std::string there = TestServer::Shared().NameOf("postgres") + "&user=guarded";
  const std::string nowhere = TestServer::Shared().NameOf("nowhere") + "&user=guarded";
  AskForPasswords([](const std::string&) { return "kept secret"; });
  EXPECT_THAT(FailureToOpen(nowhere, StoreFault::kCannotOpen), HasSubstr("does not exist"));
  EXPECT_EQ(TypedPassword(nowhere), "kept secret");
  AskForPasswords([](const std::string&) { return "mistyped"; });
  EXPECT_THAT(FailureToOpen(there, StoreFault::kCannotOpen), HasSubstr("password"));
  EXPECT_EQ(TypedPassword(there), "");
  AskForPasswords([](const std::string&) { return "kept secret"; });
  EXPECT_EQ(Connection(there).Run("SELECT 1").Number(0, 0), 1);
  AskForPasswords(nullptr);
}

TEST_F(ServerConnection, LooksUpAndMayGiveUpWhileRowsFlow) {
  Connection connection(TestServer::Shared().NameOf("postgres"));
  PreparedText series{"SELECT repeat('x', 500), generate_series(1, 2000000)", {}};
  int looks = 0;
  int rows = 0;
  Watch watch;
  watch.goesOn = [&looks](std::chrono::milliseconds) { return ++looks < 3; };
  EXPECT_THAT(FailureOf(
                  [&] {
                    (void)connection.Run(
                        series, {}, false, [&rows](const Result&) { ++rows; }, watch);
                  },
                  StoreFault::kTooMuchWork),
              HasSubstr("was ended"));
  EXPECT_GE(looks, 3);
  EXPECT_LT(rows, 2000000);

  Watch bounded;
  bounded.limit = std::chrono::milliseconds(200);
  rows = 0;
  EXPECT_THAT(FailureOf(
                  [&] {
                    (void)connection.Run(
                        series, {}, false, [&rows](const Result&) { ++rows; }, bounded);
                  },
                  StoreFault::kTooMuchWork),
              HasSubstr("was ended"));
  EXPECT_LT(rows, 2000000);
  EXPECT_EQ(connection.Run("SELECT 1").Number(0, 0), 1);
}

TEST_F(ServerConnection, GivesUpAServerThatHearsThatItIsToEndAndDoesNot) {
  using std::chrono::steady_clock;
  Connection connection(TestServer::Shared().NameOf("postgres"));
  const auto backend = static_cast<pid_t>(connection.Run("SELECT pg_backend_pid()").Number(0, 0));
  ASSERT_EQ(kill(backend, SIGSTOP), 0);
  PreparedText one{"SELECT 1", {}};
  Watch watch;
  watch.limit = std::chrono::milliseconds(100);
  watch.endTime = std::chrono::milliseconds(700);
  const steady_clock::time_point begun = steady_clock::now();
  EXPECT_THAT(FailureOf([&] { (void)connection.Run(one, {}, false, nullptr, watch); },
                        StoreFault::kRefused),
              HasSubstr("was not waited for any longer"));
  EXPECT_GE(steady_clock::now() - begun, watch.endTime);
  EXPECT_LT(steady_clock::now() - begun, std::chrono::seconds(5));
  EXPECT_EQ(kill(backend, SIGCONT), 0);
}

TEST_F(ServerConnection, TellsThatTheServerHasGone) {
  Connection connection(TestServer::Shared().NameOf("postgres"));
  Connection other(TestServer::Shared().NameOf("postgres"));
  const std::string backend(connection.Run("SELECT pg_backend_pid()::text").Text(0, 0));
  other.Run("SELECT pg_terminate_backend(" + backend + ", 5000)");
  EXPECT_THAT(FailureOf([&] { connection.Run("SELECT 1"); }, StoreFault::kNoServer),
              HasSubstr("The statement failed: "));
}

TEST_F(ServerConnection, RefusesADatabaseOfAnotherEncoding) {
  Connection(TestServer::Shared().NameOf("postgres"))
      .RunAll("CREATE DATABASE latin TEMPLATE template0 ENCODING 'LATIN1' LOCALE 'C'");
  EXPECT_THAT(FailureToOpen(TestServer::Shared().NameOf("latin"), StoreFault::kCannotOpen),
              HasSubstr("ENCODING 'UTF8'"));
}

}  // namespace

}  // namespace qorhost::postgres::test
