// The field lists name every member of every record of the world, once and in order, so
// the simulator's dump and set reach all of them.
#include "core/world.h"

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

template <class T>
std::vector<std::string> ListedNames() {
  std::vector<std::string> names;
  const T record{};
  ForEachField(record, [&](const char* name, const auto&) { names.push_back(name); });
  return names;
}

template <class T>
void ExpectEveryMemberListedOnce(const char* record) {
  SCOPED_TRACE(record);
  const std::vector<std::string> names = ListedNames<T>();
  EXPECT_EQ(names.size(), MemberCount<T>());
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(World, EveryRecordListsEveryMemberOnce) {
  ExpectEveryMemberListedOnce<World>("World");
  ExpectEveryMemberListedOnce<TShip>("TShip");
  ExpectEveryMemberListedOnce<TDirection>("TDirection");
  ExpectEveryMemberListedOnce<TGunPort>("TGunPort");
  ExpectEveryMemberListedOnce<TShot>("TShot");
  ExpectEveryMemberListedOnce<TAlien>("TAlien");
  ExpectEveryMemberListedOnce<TAsteroid>("TAsteroid");
  ExpectEveryMemberListedOnce<TSpark>("TSpark");
  ExpectEveryMemberListedOnce<TPickup>("TPickup");
  ExpectEveryMemberListedOnce<TScrmess>("TScrmess");
  ExpectEveryMemberListedOnce<TMessagerect>("TMessagerect");
  ExpectEveryMemberListedOnce<TCreditSprite>("TCreditSprite");
  ExpectEveryMemberListedOnce<THiscoreEntry>("THiscoreEntry");
  ExpectEveryMemberListedOnce<TNameBox>("TNameBox");
}

}  // namespace
}  // namespace qlm
