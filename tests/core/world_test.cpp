// The field lists name every member of every record of the world, once and in order, so
// the simulator's dump and set reach all of them; beside the members they show the tables
// made once, which lie outside the record.
#include "core/variables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qlm {
namespace {

// Converts to any member type, so brace-initialising a record with n of them compiles
// exactly while n is at most its number of members.
struct AnyMember {
  template <class T>
  operator T() const;  // NOLINT: only ever named in an unevaluated context
};

template <class T, class... Members>
constexpr std::size_t MemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; })
    return MemberCount<T, Members..., AnyMember>();
  else
    return sizeof...(Members);
}

// Every name listed once, and as many inside the record as it has members.
template <class T>
void ExpectEveryMemberListedOnce(const char* record, std::size_t members) {
  SCOPED_TRACE(record);
  static const T value{};
  const auto* begin = reinterpret_cast<const char*>(&value);
  std::vector<std::string> names;
  std::size_t inside = 0;
  ForEachField(value, [&](const char* name, const auto& field) {
    names.push_back(name);
    const auto* at = reinterpret_cast<const char*>(&field);
    inside += at >= begin && at < begin + sizeof(T);
  });
  EXPECT_EQ(inside, members);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

template <class T>
void ExpectEveryMemberListedOnce(const char* record) {
  ExpectEveryMemberListedOnce<T>(record, MemberCount<T>());
}

TEST(World, EveryRecordListsEveryMemberOnce) {
  ExpectEveryMemberListedOnce<World>(
      "World", MemberCount<Gameplay>() + MemberCount<ScreenState>() + MemberCount<Settings>());
  ExpectEveryMemberListedOnce<TShip>("TShip");
  ExpectEveryMemberListedOnce<TDirection>("TDirection");
  ExpectEveryMemberListedOnce<TGunPort>("TGunPort");
  ExpectEveryMemberListedOnce<TShot>("TShot");
  ExpectEveryMemberListedOnce<TAlien>("TAlien");
  ExpectEveryMemberListedOnce<TAsteroid>("TAsteroid");
  ExpectEveryMemberListedOnce<TSpark>("TSpark");
  ExpectEveryMemberListedOnce<TPickup>("TPickup");
  ExpectEveryMemberListedOnce<TTickerLine>("TTickerLine");
  ExpectEveryMemberListedOnce<TConfirmBox>("TConfirmBox");
  ExpectEveryMemberListedOnce<TCreditSprite>("TCreditSprite");
  ExpectEveryMemberListedOnce<THiscoreEntry>("THiscoreEntry");
  ExpectEveryMemberListedOnce<TNameBox>("TNameBox");
  ExpectEveryMemberListedOnce<TPad>("TPad");
}

}  // namespace
}  // namespace qlm
