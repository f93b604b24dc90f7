#include "economy/DataSaveBson.h"

#include <bson/bson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "economy/DataConstants.h"
#include "economy/DataShop.h"

namespace {

// ---- writing ----

struct Doc {
  bson_t b;
  Doc() { bson_init(&b); }
  ~Doc() { bson_destroy(&b); }
  Doc(const Doc&) = delete;
  Doc& operator=(const Doc&) = delete;
};

std::string IndexKey(std::size_t index) { return std::to_string(index); }

void PutText(bson_t* doc, const char* key, const std::string& text) {
  bson_append_utf8(doc, key, -1, text.data(), static_cast<int>(text.size()));
}

void PutCount(bson_t* doc, const char* key, std::uint64_t count) {
  // BSON has only signed 64-bit integers; larger counts keep the largest value that fits.
  constexpr std::uint64_t maxStored = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  bson_append_int64(doc, key, -1, static_cast<std::int64_t>(std::min(count, maxStored)));
}

void PutGangsters(bson_t* doc, const char* key, const MoneyGangsters& gangsters) {
  bson_t child;
  bson_append_document_begin(doc, key, -1, &child);
  bson_append_double(&child, "powerMoneyGangsters", -1, gangsters.powerMoneyGangsters);
  PutCount(&child, "ValMoneyGangsters", gangsters.ValMoneyGangsters());
  PutCount(&child, "TempMoneyGangstersBossWork", gangsters.TempMoneyGangstersBossWork());
  bson_append_document_end(doc, &child);
}

void PutZone(bson_t* doc, const char* key, const ParamsZoneBuilding& zone) {
  bson_t child;
  bson_append_document_begin(doc, key, -1, &child);
  bson_append_bool(&child, "onBildingZone", -1, zone.onBildingZone);
  PutCount(&child, "levelZone", zone.levelZone);
  bson_append_double(&child, "curProgressBar", -1, zone.curProgressBar);
  bson_append_int32(&child, "curSegmentNumer", -1, zone.curSegmentNumer);
  bson_append_bool(&child, "onAutoHarvest", -1, zone.onAutoHarvest);
  bson_append_int32(&child, "multiZoneCountMoneyToOneTimeX", -1, zone.multiZoneCountMoneyToOneTimeX);
  bson_append_double(&child, "multiZoneSpeedX", -1, zone.multiZoneSpeedX);
  // Written for completeness; the loader takes these from paramsBuildingBigIntegerSave.
  PutText(&child, "coinAccrued", BigIntegerToText(zone.coinAccrued));
  PutText(&child, "pricesUpgrade", BigIntegerToText(zone.pricesUpgrade));
  bson_append_int32(&child, "OnNumFriends", -1, zone.OnNumFriends());
  bson_append_document_end(doc, &child);
}

std::vector<std::uint8_t> Bytes(const bson_t* doc) {
  const std::uint8_t* data = bson_get_data(doc);
  return {data, data + doc->len};
}

// ---- reading ----

// Reads the members of one document; a member that cannot be used keeps the default passed in.
class Reader {
 public:
  Reader(const bson_t* doc, std::string prefix, std::vector<std::string>& repaired)
      : doc_(doc), prefix_(std::move(prefix)), repaired_(repaired) {}

  // The member's iterator, or false (and the member named) when it is missing.
  bool Find(const char* key, bson_iter_t& it) {
    if (bson_iter_init_find(&it, doc_, key)) {
      ++found_;
      return true;
    }
    Repaired(key);
    return false;
  }

  void Repaired(const std::string& key) { repaired_.push_back(prefix_ + key); }
  // A member that holds the player's progress could not be read: the whole record is damaged, so
  // that the backup is tried rather than the progress silently reset.
  void Lost(const std::string& key) {
    if (!lost()) lost() = prefix_ + key;
  }
  std::vector<std::string>& repaired() { return repaired_; }
  const std::string& prefix() const { return prefix_; }
  // How many members were present; none means the document is not this record at all.
  int found() const { return found_; }
  // The first progress member that could not be read, if any; shared with child readers.
  std::optional<std::string>& lost() { return parent_ ? parent_->lost() : lost_; }
  Reader Nested(const bson_t* child, const std::string& key) {
    Reader reader(child, prefix_ + key + ".", repaired_);
    reader.parent_ = this;
    return reader;
  }

  bool Bool(const char* key, bool fallback) {
    bson_iter_t it;
    if (!Find(key, it)) return fallback;
    if (BSON_ITER_HOLDS_BOOL(&it)) return bson_iter_bool(&it);
    Repaired(key);
    return fallback;
  }

  // Integers of either BSON width, within [low, high] (clamped), else the fallback.
  std::int64_t Integer(const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high,
                       bool clampOutside) {
    bson_iter_t it;
    if (!Find(key, it)) return fallback;
    std::int64_t value;
    if (BSON_ITER_HOLDS_INT32(&it)) {
      value = bson_iter_int32(&it);
    } else if (BSON_ITER_HOLDS_INT64(&it)) {
      value = bson_iter_int64(&it);
    } else {
      Repaired(key);
      return fallback;
    }
    if (value >= low && value <= high) return value;
    Repaired(key);
    return clampOutside ? std::clamp(value, low, high) : fallback;
  }

  // A progress count: within [low, high], else the record is lost (0 is returned).
  std::int64_t Count(const char* key, std::int64_t low, std::int64_t high) {
    bson_iter_t it;
    if (!bson_iter_init_find(&it, doc_, key)) {
      Lost(key);
      return 0;
    }
    ++found_;
    std::int64_t value = 0;
    if (BSON_ITER_HOLDS_INT32(&it))
      value = bson_iter_int32(&it);
    else if (BSON_ITER_HOLDS_INT64(&it))
      value = bson_iter_int64(&it);
    else
      Lost(key);
    if (value < low || value > high) {
      Lost(key);
      return 0;
    }
    return value;
  }

  // A finite number within [low, high] (clamped), else the fallback.
  float Float(const char* key, float fallback, double low, double high, bool clampOutside) {
    bson_iter_t it;
    if (!Find(key, it)) return fallback;
    double value;
    if (BSON_ITER_HOLDS_DOUBLE(&it)) {
      value = bson_iter_double(&it);
    } else if (BSON_ITER_HOLDS_INT32(&it) || BSON_ITER_HOLDS_INT64(&it)) {
      value = static_cast<double>(bson_iter_as_int64(&it));
    } else {
      Repaired(key);
      return fallback;
    }
    // The range is checked on the single-precision value that is kept, so what is written reads back.
    if (std::isnan(value)) {
      Repaired(key);
      return fallback;
    }
    const float lowF = static_cast<float>(low), highF = static_cast<float>(high);
    const double limit = std::numeric_limits<float>::max();
    float single = static_cast<float>(std::clamp(value, -limit, limit));
    if (std::isfinite(value) && single >= lowF && single <= highF) return single;
    Repaired(key);
    return clampOutside ? std::clamp(single, lowF, highF) : fallback;
  }

  // A money value as decimal text. Money is progress: a member that is missing, not a decimal
  // number or longer than any amount the game can reach loses the record. A negative amount is
  // read as 0.
  std::string Money(const char* key) {
    bson_iter_t it;
    if (bson_iter_init_find(&it, doc_, key) && BSON_ITER_HOLDS_UTF8(&it)) {
      ++found_;
      std::uint32_t length = 0;
      const char* text = bson_iter_utf8(&it, &length);
      // Checked before parsing: a huge text would take minutes to parse.
      const std::size_t digits = length - (length > 0 && text[0] == '-' ? 1 : 0);
      if (digits <= DataConstants::maxMoneyDigits) {
        if (auto value = BigIntegerFromText({text, length})) {
          if (sgn(*value) >= 0) return BigIntegerToText(*value);
          Repaired(key);
          return "0";
        }
      }
    }
    Lost(key);
    return "0";
  }

  // An embedded document (or array, when `array`) as a child document.
  bool Child(const char* key, bool array, bson_t& child) {
    bson_iter_t it;
    if (!Find(key, it)) return false;
    return ChildAt(it, array, child, key);
  }

  // A child that holds progress: missing or of the wrong kind, the record is lost.
  bool RequiredChild(const char* key, bool array, bson_t& child) {
    bson_iter_t it;
    if (bson_iter_init_find(&it, doc_, key)) {
      ++found_;
      if (ChildOf(it, array, child)) return true;
    }
    Lost(key);
    return false;
  }

  static bool ChildOf(bson_iter_t& it, bool array, bson_t& child) {
    if (!(array ? BSON_ITER_HOLDS_ARRAY(&it) : BSON_ITER_HOLDS_DOCUMENT(&it))) return false;
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    if (array)
      bson_iter_array(&it, &length, &data);
    else
      bson_iter_document(&it, &length, &data);
    return bson_init_static(&child, data, length);
  }

  bool ChildAt(bson_iter_t& it, bool array, bson_t& child, const std::string& name) {
    if (ChildOf(it, array, child)) return true;
    Repaired(name);
    return false;
  }

 private:
  const bson_t* doc_;
  std::string prefix_;
  std::vector<std::string>& repaired_;
  int found_ = 0;
  Reader* parent_ = nullptr;
  std::optional<std::string> lost_;
};

// Elements of an array in order, each handed to `read`; false when an element is unusable.
template <class Read>
bool ForEachElement(const bson_t& array, Read read) {
  bson_iter_t it;
  if (!bson_iter_init(&it, &array)) return false;
  std::size_t index = 0;
  while (bson_iter_next(&it)) {
    if (!read(it, index)) return false;
    ++index;
  }
  return true;
}

template <class T, class Convert>
std::optional<std::vector<T>> ReadList(Reader& reader, const char* key, std::size_t maxLength, Convert convert) {
  bson_t array;
  if (!reader.Child(key, true, array)) return std::nullopt;
  std::vector<T> list;
  bool ok = ForEachElement(array, [&](bson_iter_t& it, std::size_t) {
    if (list.size() >= maxLength) return false;
    std::optional<T> value = convert(it);
    if (!value) return false;
    list.push_back(*value);
    return true;
  });
  if (ok) return list;
  reader.Repaired(key);
  return std::nullopt;
}

std::optional<int> Int32Element(bson_iter_t& it) {
  if (BSON_ITER_HOLDS_INT32(&it)) return bson_iter_int32(&it);
  if (BSON_ITER_HOLDS_INT64(&it)) {
    std::int64_t v = bson_iter_int64(&it);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  return std::nullopt;
}

constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
// The largest catalogue page has 27 items.
constexpr std::size_t maxShopItemsOfAPage = 64;
constexpr std::size_t maxRegionStates = 64;

// A damaged record: `repaired` names only the member that lost it.
bool Damaged(Reader& reader, std::vector<std::string>& repaired) {
  repaired.assign(1, reader.lost().value_or("no member of the record"));
  return false;
}
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

MoneyGangsters ReadGangsters(Reader& parent) {
  MoneyGangsters gangsters(DataConstants::constGangsterPower);
  bson_t child;
  if (!parent.RequiredChild("moneyGangsters", false, child)) return gangsters;
  Reader reader = parent.Nested(&child, "moneyGangsters");
  gangsters.powerMoneyGangsters =
      reader.Float("powerMoneyGangsters", DataConstants::constGangsterPower, 0, 1e6, false);
  gangsters.ValMoneyGangsters(reader.Count("ValMoneyGangsters", 0, int64Max));
  gangsters.TempMoneyGangstersBossWork(reader.Count("TempMoneyGangstersBossWork", 0, int64Max));
  return gangsters;
}

ParamsZoneBuilding ReadZone(const bson_t& doc, const std::string& prefix, std::vector<std::string>& repaired) {
  Reader reader(&doc, prefix, repaired);
  ParamsZoneBuilding zone;
  zone.onBildingZone = reader.Bool("onBildingZone", false);
  zone.levelZone = static_cast<std::uint64_t>(reader.Integer("levelZone", 1, 1, int64Max, false));
  zone.curProgressBar = reader.Float("curProgressBar", 0, 0, 1, true);
  zone.curSegmentNumer = static_cast<int>(
      reader.Integer("curSegmentNumer", 1, 0, DataConstants::segmentUpgradeNumerMax, true));
  zone.onAutoHarvest = reader.Bool("onAutoHarvest", false);
  zone.multiZoneCountMoneyToOneTimeX =
      static_cast<int>(reader.Integer("multiZoneCountMoneyToOneTimeX", 1, 1, int32Max, false));
  zone.multiZoneSpeedX = reader.Float("multiZoneSpeedX", 1, 1e-30, 1e30, false);
  zone.OnNumFriends(static_cast<int>(reader.Integer("OnNumFriends", 0, 0, DataConstants::constFriendsMaxNum, true)));
  return zone;
}

Roulette ReadRoulette(Reader& parent) {
  Roulette roulette;
  bson_t child;
  if (!parent.Child("roulette", false, child)) return roulette;
  Reader reader = parent.Nested(&child, "roulette");
  roulette.numFreeRotat(static_cast<int>(
      reader.Integer("numFreeRotat", DataRoulette::numFreeRotatMaxDefault, 0, int32Max, true)));
  auto timers = ReadList<float>(reader, "listTimeToNewrotation", DataRoulette::numFreeRotatMaxDefault,
                                [](bson_iter_t& it) -> std::optional<float> {
                                  if (!BSON_ITER_HOLDS_DOUBLE(&it)) return std::nullopt;
                                  double v = bson_iter_double(&it);
                                  if (!std::isfinite(v)) return std::nullopt;
                                  return static_cast<float>(std::clamp<double>(v, 0, DataRoulette::roulette_time));
                                });
  if (timers) roulette.listTimeToNewrotation = *timers;
  return roulette;
}

// The records nest three levels at most (the shop's pages); libbson's validation recurses once per
// level, so a file nested thousands deep would overflow the stack before it could be set aside.
constexpr std::size_t maxNesting = 8;

// Whether no document or array inside `doc` lies deeper than maxNesting, walked without recursion.
bool NestingWithinBound(const bson_t& doc) {
  // A fixed stack of iterators: libbson over-aligns bson_iter_t (128), which a vector's storage does
  // not honour and a bare array of it cannot hold.
  struct alignas(128) Level {
    bson_iter_t it;
  };
  std::array<Level, maxNesting> open;
  std::size_t depth = 1;
  if (!bson_iter_init(&open[0].it, &doc)) return false;
  while (depth > 0) {
    bson_iter_t& it = open[depth - 1].it;
    if (!bson_iter_next(&it)) {
      --depth;
      continue;
    }
    if (!BSON_ITER_HOLDS_DOCUMENT(&it) && !BSON_ITER_HOLDS_ARRAY(&it)) continue;
    if (depth >= maxNesting) return false;
    if (!bson_iter_recurse(&it, &open[depth].it)) return false;
    ++depth;
  }
  return true;
}

bool OpenDocument(std::span<const std::uint8_t> bytes, bson_t& doc) {
  if (bytes.size() < 5) return false;  // shorter than the smallest document
  if (!bson_init_static(&doc, bytes.data(), bytes.size())) return false;
  if (!NestingWithinBound(doc)) return false;
  std::size_t errorOffset = 0;
  return bson_validate(&doc, BSON_VALIDATE_UTF8, &errorOffset);
}

}  // namespace

std::vector<std::uint8_t> EncodeDataSave(const DataSave& record) {
  Doc doc;
  bson_t* b = &doc.b;
  bson_append_bool(b, "txt_boss_reminderOn", -1, record.txt_boss_reminderOn);
  bson_append_bool(b, "FBLoggedInOn", -1, record.FBLoggedInOn);
  bson_append_bool(b, "popUpLikeOn", -1, record.popUpLikeOn);
  bson_append_bool(b, "trainingOff", -1, record.trainingOff);
  bson_t array;
  bson_append_array_begin(b, "trainingLessons", -1, &array);
  for (std::size_t i = 0; i < record.trainingLessons.size(); ++i)
    bson_append_bool(&array, IndexKey(i).c_str(), -1, record.trainingLessons[i]);
  bson_append_array_end(b, &array);
  if (record.dateTime) bson_append_date_time(b, "dateTime", -1, record.dateTime->time_since_epoch().count());
  PutText(b, "curMoneyBigIntString", record.curMoneyBigIntString);
  bson_append_int32(b, "shopMultiMoneyX2", -1, record.shopMultiMoneyX2);
  PutCount(b, "curCrystal", record.curCrystal);
  PutGangsters(b, "moneyGangsters", record.moneyGangsters);
  bson_append_double(b, "watchmanTimer", -1, record.watchmanTimer);
  bson_append_int32(b, "multiGlobalMafiosoSpeedX2", -1, record.multiGlobalMafiosoSpeedX2);
  bson_append_int32(b, "multiGlobalProfitX3", -1, record.multiGlobalProfitX3);
  // A record read without counters writes none, so it reads back the same.
  if (record.shopBuyItems) {
    bson_append_array_begin(b, "shopBuyItems", -1, &array);
    for (std::size_t page = 0; page < record.shopBuyItems->size(); ++page) {
      bson_t inner;
      bson_append_array_begin(&array, IndexKey(page).c_str(), -1, &inner);
      const auto& items = (*record.shopBuyItems)[page];
      for (std::size_t i = 0; i < items.size(); ++i) bson_append_int32(&inner, IndexKey(i).c_str(), -1, items[i]);
      bson_append_array_end(&array, &inner);
    }
    bson_append_array_end(b, &array);
  }
  bson_append_int32(b, "dailyReward_CurGetOn", -1, record.dailyReward_CurGetOn);
  bson_append_double(b, "dailyReward_timerToNextDailyReward", -1, record.dailyReward_timerToNextDailyReward);
  bson_append_double(b, "dailyReward_moneyGetXMulti", -1, record.dailyReward_moneyGetXMulti);
  bson_append_double(b, "dailyReward_gangsterGetXMulti", -1, record.dailyReward_gangsterGetXMulti);
  bson_append_array_begin(b, "paramsBuildingList", -1, &array);
  for (std::size_t i = 0; i < record.paramsBuildingList.size(); ++i)
    PutZone(&array, IndexKey(i).c_str(), record.paramsBuildingList[i]);
  bson_append_array_end(b, &array);
  bson_append_array_begin(b, "paramsBuildingBigIntegerSave", -1, &array);
  for (std::size_t i = 0; i < record.paramsBuildingBigIntegerSave.size(); ++i) {
    bson_t child;
    bson_append_document_begin(&array, IndexKey(i).c_str(), -1, &child);
    PutText(&child, "coinAccrued", record.paramsBuildingBigIntegerSave[i].coinAccrued);
    PutText(&child, "pricesUpgrade", record.paramsBuildingBigIntegerSave[i].pricesUpgrade);
    bson_append_document_end(&array, &child);
  }
  bson_append_array_end(b, &array);
  bson_append_bool(b, "onBunnerFriendsInfo", -1, record.onBunnerFriendsInfo);
  bson_t child;
  bson_append_document_begin(b, "roulette", -1, &child);
  bson_append_int32(&child, "numFreeRotat", -1, record.roulette.numFreeRotat());
  bson_append_array_begin(&child, "listTimeToNewrotation", -1, &array);
  for (std::size_t i = 0; i < record.roulette.listTimeToNewrotation.size(); ++i)
    bson_append_double(&array, IndexKey(i).c_str(), -1, record.roulette.listTimeToNewrotation[i]);
  bson_append_array_end(&child, &array);
  bson_append_document_end(b, &child);
  bson_append_document_begin(b, "buildingSingle", -1, &child);
  for (const auto& [key, event] : record.buildingSingle) {
    bson_t entry;
    bson_append_document_begin(&child, std::to_string(key).c_str(), -1, &entry);
    bson_append_bool(&entry, "enable", -1, event.enable);
    PutText(&entry, "nameEvent", event.nameEvent);
    bson_append_document_end(&child, &entry);
  }
  bson_append_document_end(b, &child);
  return Bytes(b);
}

std::vector<std::uint8_t> EncodeDataSaveStateRegion(const DataSaveStateRegion& record) {
  Doc doc;
  bson_t* b = &doc.b;
  bson_append_int32(b, "iRegion", -1, record.iRegion);
  bson_append_int32(b, "valueMulti", -1, record.valueMulti);
  bson_append_double(b, "timerFBsharing", -1, record.timerFBsharing);
  bson_t array;
  bson_append_array_begin(b, "listStateRegion", -1, &array);
  for (std::size_t i = 0; i < record.listStateRegion.size(); ++i)
    bson_append_int32(&array, IndexKey(i).c_str(), -1, static_cast<int>(record.listStateRegion[i]));
  bson_append_array_end(b, &array);
  return Bytes(b);
}

bool DecodeDataSave(std::span<const std::uint8_t> bytes, DataSave& record, std::vector<std::string>& repaired) {
  bson_t doc;
  if (!OpenDocument(bytes, doc)) return false;
  Reader reader(&doc, "", repaired);
  DataSave r;
  r.txt_boss_reminderOn = reader.Bool("txt_boss_reminderOn", false);
  r.FBLoggedInOn = reader.Bool("FBLoggedInOn", false);
  r.popUpLikeOn = reader.Bool("popUpLikeOn", false);
  r.trainingOff = reader.Bool("trainingOff", false);
  auto lessons = ReadList<bool>(reader, "trainingLessons", DataConstants::lessonCount, [](bson_iter_t& it) -> std::optional<bool> {
    if (!BSON_ITER_HOLDS_BOOL(&it)) return std::nullopt;
    return bson_iter_bool(&it);
  });
  if (lessons) r.trainingLessons = *lessons;
  bson_iter_t it;
  if (reader.Find("dateTime", it)) {
    if (BSON_ITER_HOLDS_DATE_TIME(&it))
      r.dateTime = DeviceTime(std::chrono::milliseconds(bson_iter_date_time(&it)));
    else
      reader.Repaired("dateTime");
  }
  r.curMoneyBigIntString = reader.Money("curMoneyBigIntString");
  r.shopMultiMoneyX2 = static_cast<int>(reader.Integer("shopMultiMoneyX2", 1, 1, int32Max, false));
  r.curCrystal = static_cast<std::uint64_t>(reader.Count("curCrystal", 0, int64Max));
  r.moneyGangsters = ReadGangsters(reader);
  r.watchmanTimer = reader.Float("watchmanTimer", 0, 0, 86400, true);
  r.multiGlobalMafiosoSpeedX2 = static_cast<int>(reader.Integer("multiGlobalMafiosoSpeedX2", 1, 1, int32Max, false));
  r.multiGlobalProfitX3 = static_cast<int>(reader.Integer("multiGlobalProfitX3", 1, 1, int32Max, false));
  bson_t pages;
  if (reader.Child("shopBuyItems", true, pages)) {
    std::vector<std::vector<int>> items;
    bool ok = ForEachElement(pages, [&](bson_iter_t& page, std::size_t) {
      bson_t inner;
      if (items.size() >= DataShop::allShopItemsVersion.size() || !BSON_ITER_HOLDS_ARRAY(&page)) return false;
      std::uint32_t length = 0;
      const std::uint8_t* data = nullptr;
      bson_iter_array(&page, &length, &data);
      if (!bson_init_static(&inner, data, length)) return false;
      std::vector<int> counters;
      bool innerOk = ForEachElement(inner, [&](bson_iter_t& item, std::size_t) {
        auto value = Int32Element(item);
        if (!value || counters.size() >= maxShopItemsOfAPage) return false;
        counters.push_back(std::max(*value, -1));
        return true;
      });
      items.push_back(std::move(counters));
      return innerOk;
    });
    if (ok)
      r.shopBuyItems = std::move(items);
    else
      reader.Repaired("shopBuyItems");
  }
  r.dailyReward_CurGetOn = static_cast<int>(reader.Integer("dailyReward_CurGetOn", 0, 0, 20, true));
  // Below 0 once a claim is due: the game writes such values itself.
  r.dailyReward_timerToNextDailyReward =
      reader.Float("dailyReward_timerToNextDailyReward", 0, std::numeric_limits<float>::lowest(),
                   DataConstants::timerToNextDailyReward, true);
  r.dailyReward_moneyGetXMulti = reader.Float("dailyReward_moneyGetXMulti", 1, 1, 1e6, false);
  r.dailyReward_gangsterGetXMulti = reader.Float("dailyReward_gangsterGetXMulti", 1, 1, 1e6, false);

  // The zones are progress: each list needs at least one entry and every entry must read.
  // Entries beyond the ninth are ignored; a minor member of a zone gets its default.
  bson_t zones;
  if (reader.RequiredChild("paramsBuildingList", true, zones)) {
    bool ok = ForEachElement(zones, [&](bson_iter_t& entry, std::size_t index) {
      if (index >= DataConstants::zoneCount) return true;
      bson_t zone;
      if (!Reader::ChildOf(entry, false, zone)) return false;
      r.paramsBuildingList.push_back(ReadZone(zone, "paramsBuildingList." + std::to_string(index) + ".", repaired));
      return true;
    });
    if (!ok || r.paramsBuildingList.empty()) reader.Lost("paramsBuildingList");
  }
  bson_t money;
  if (reader.RequiredChild("paramsBuildingBigIntegerSave", true, money)) {
    bool ok = ForEachElement(money, [&](bson_iter_t& entry, std::size_t index) {
      if (index >= DataConstants::zoneCount) return true;
      bson_t zone;
      if (!Reader::ChildOf(entry, false, zone)) return false;
      Reader zoneReader = reader.Nested(&zone, "paramsBuildingBigIntegerSave." + std::to_string(index));
      r.paramsBuildingBigIntegerSave.push_back({zoneReader.Money("coinAccrued"), zoneReader.Money("pricesUpgrade")});
      return true;
    });
    if (!ok || r.paramsBuildingBigIntegerSave.empty()) reader.Lost("paramsBuildingBigIntegerSave");
  }
  r.onBunnerFriendsInfo = reader.Bool("onBunnerFriendsInfo", false);
  r.roulette = ReadRoulette(reader);
  if (reader.found() == 0 || reader.lost()) return Damaged(reader, repaired);
  record = std::move(r);
  return true;
}

bool DecodeDataSaveStateRegion(std::span<const std::uint8_t> bytes, DataSaveStateRegion& record,
                               std::vector<std::string>& repaired) {
  bson_t doc;
  if (!OpenDocument(bytes, doc)) return false;
  Reader reader(&doc, "", repaired);
  DataSaveStateRegion r;
  r.iRegion = static_cast<int>(reader.Count("iRegion", 0, DataConstants::regionCount - 1));
  r.valueMulti = static_cast<int>(reader.Count("valueMulti", 1, DataConstants::arrMultiToProfit.back()));
  r.timerFBsharing = reader.Float("timerFBsharing", 0, 0, DataConstants::timerFBsharing, true);
  bson_t states;
  if (reader.RequiredChild("listStateRegion", true, states)) {
    // A longer list than the map's regions is kept as it is, within a bound.
    bool ok = ForEachElement(states, [&](bson_iter_t& it, std::size_t) {
      auto value = Int32Element(it);
      if (!value || *value < 0 || *value > 2 || r.listStateRegion.size() >= maxRegionStates) return false;
      r.listStateRegion.push_back(static_cast<StateRegion>(*value));
      return true;
    });
    if (!ok || r.listStateRegion.empty()) reader.Lost("listStateRegion");
  }
  if (reader.found() == 0 || reader.lost()) return Damaged(reader, repaired);
  record = std::move(r);
  return true;
}
