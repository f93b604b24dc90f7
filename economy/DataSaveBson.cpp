#include "economy/DataSaveBson.h"

#include <bson/bson.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/DataConstants.h"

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
  std::vector<std::string>& repaired() { return repaired_; }
  const std::string& prefix() const { return prefix_; }
  // How many members were present; none means the document is not this record at all.
  int found() const { return found_; }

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

  // A non-negative money value as decimal text; anything else keeps the fallback text.
  std::string Money(const char* key, const std::string& fallback) {
    bson_iter_t it;
    if (!Find(key, it)) return fallback;
    if (BSON_ITER_HOLDS_UTF8(&it)) {
      std::uint32_t length = 0;
      const char* text = bson_iter_utf8(&it, &length);
      auto value = BigIntegerFromText({text, length});
      if (value && sgn(*value) >= 0) return BigIntegerToText(*value);
    }
    Repaired(key);
    return fallback;
  }

  // An embedded document (or array, when `array`) as a child document.
  bool Child(const char* key, bool array, bson_t& child) {
    bson_iter_t it;
    if (!Find(key, it)) return false;
    return ChildAt(it, array, child, key);
  }

  bool ChildAt(bson_iter_t& it, bool array, bson_t& child, const std::string& name) {
    bool holds = array ? BSON_ITER_HOLDS_ARRAY(&it) : BSON_ITER_HOLDS_DOCUMENT(&it);
    if (holds) {
      std::uint32_t length = 0;
      const std::uint8_t* data = nullptr;
      if (array)
        bson_iter_array(&it, &length, &data);
      else
        bson_iter_document(&it, &length, &data);
      if (bson_init_static(&child, data, length)) return true;
    }
    Repaired(name);
    return false;
  }

 private:
  const bson_t* doc_;
  std::string prefix_;
  std::vector<std::string>& repaired_;
  int found_ = 0;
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
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

MoneyGangsters ReadGangsters(Reader& parent) {
  MoneyGangsters gangsters(DataConstants::constGangsterPower);
  bson_t child;
  if (!parent.Child("moneyGangsters", false, child)) return gangsters;
  Reader reader(&child, parent.prefix() + "moneyGangsters.", parent.repaired());
  gangsters.powerMoneyGangsters =
      reader.Float("powerMoneyGangsters", DataConstants::constGangsterPower, 0, 1e6, false);
  gangsters.ValMoneyGangsters(reader.Integer("ValMoneyGangsters", 0, 0, int64Max, true));
  gangsters.TempMoneyGangstersBossWork(reader.Integer("TempMoneyGangstersBossWork", 0, 0, int64Max, true));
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
  Reader reader(&child, parent.prefix() + "roulette.", parent.repaired());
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

bool OpenDocument(std::span<const std::uint8_t> bytes, bson_t& doc) {
  if (bytes.size() < 5) return false;  // shorter than the smallest document
  if (!bson_init_static(&doc, bytes.data(), bytes.size())) return false;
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
  auto lessons = ReadList<bool>(reader, "trainingLessons", 1024, [](bson_iter_t& it) -> std::optional<bool> {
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
  r.curMoneyBigIntString = reader.Money("curMoneyBigIntString", "0");
  r.shopMultiMoneyX2 = static_cast<int>(reader.Integer("shopMultiMoneyX2", 1, 1, int32Max, false));
  r.curCrystal = static_cast<std::uint64_t>(reader.Integer("curCrystal", 150, 0, int64Max, true));
  r.moneyGangsters = ReadGangsters(reader);
  r.watchmanTimer = reader.Float("watchmanTimer", 0, 0, 86400, true);
  r.multiGlobalMafiosoSpeedX2 = static_cast<int>(reader.Integer("multiGlobalMafiosoSpeedX2", 1, 1, int32Max, false));
  r.multiGlobalProfitX3 = static_cast<int>(reader.Integer("multiGlobalProfitX3", 1, 1, int32Max, false));
  bson_t pages;
  if (reader.Child("shopBuyItems", true, pages)) {
    std::vector<std::vector<int>> items;
    bool ok = ForEachElement(pages, [&](bson_iter_t& page, std::size_t) {
      bson_t inner;
      if (items.size() >= 64 || !BSON_ITER_HOLDS_ARRAY(&page)) return false;
      std::uint32_t length = 0;
      const std::uint8_t* data = nullptr;
      bson_iter_array(&page, &length, &data);
      if (!bson_init_static(&inner, data, length)) return false;
      std::vector<int> counters;
      bool innerOk = ForEachElement(inner, [&](bson_iter_t& item, std::size_t) {
        auto value = Int32Element(item);
        if (!value || counters.size() >= 4096) return false;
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
  r.dailyReward_timerToNextDailyReward = reader.Float("dailyReward_timerToNextDailyReward", 0, 0,
                                                      DataConstants::timerToNextDailyReward, true);
  r.dailyReward_moneyGetXMulti = reader.Float("dailyReward_moneyGetXMulti", 1, 1, 1e6, false);
  r.dailyReward_gangsterGetXMulti = reader.Float("dailyReward_gangsterGetXMulti", 1, 1, 1e6, false);

  // Zone entries beyond the ninth are ignored; a bad entry keeps its zone as set-up made it.
  bson_t zones;
  if (reader.Child("paramsBuildingList", true, zones)) {
    ForEachElement(zones, [&](bson_iter_t& entry, std::size_t index) {
      if (index >= DataConstants::zoneCount) return false;
      std::string name = "paramsBuildingList." + std::to_string(index);
      bson_t zone;
      if (!reader.ChildAt(entry, false, zone, name)) return false;
      r.paramsBuildingList.push_back(ReadZone(zone, name + ".", repaired));
      return true;
    });
  }
  bson_t money;
  if (reader.Child("paramsBuildingBigIntegerSave", true, money)) {
    ForEachElement(money, [&](bson_iter_t& entry, std::size_t index) {
      if (index >= DataConstants::zoneCount) return false;
      std::string name = "paramsBuildingBigIntegerSave." + std::to_string(index);
      bson_t zone;
      if (!reader.ChildAt(entry, false, zone, name)) return false;
      Reader zoneReader(&zone, name + ".", repaired);
      ParamBuildingBigIntegerSave texts;
      texts.coinAccrued = zoneReader.Money("coinAccrued", "0");
      // A lost price falls back to the zone's first-level price, as a new game has it.
      std::string firstPrice = BigIntegerToText(DataConstants::ParamsZone(static_cast<int>(index) + 1, 0).pricesUpgrade);
      texts.pricesUpgrade = zoneReader.Money("pricesUpgrade", firstPrice);
      r.paramsBuildingBigIntegerSave.push_back(std::move(texts));
      return true;
    });
  }
  r.onBunnerFriendsInfo = reader.Bool("onBunnerFriendsInfo", false);
  r.roulette = ReadRoulette(reader);
  if (reader.found() == 0) return false;
  record = std::move(r);
  return true;
}

bool DecodeDataSaveStateRegion(std::span<const std::uint8_t> bytes, DataSaveStateRegion& record,
                               std::vector<std::string>& repaired) {
  bson_t doc;
  if (!OpenDocument(bytes, doc)) return false;
  Reader reader(&doc, "", repaired);
  DataSaveStateRegion r;
  r.iRegion = static_cast<int>(reader.Integer("iRegion", 0, 0, DataConstants::regionCount - 1, false));
  r.valueMulti = static_cast<int>(reader.Integer("valueMulti", 1, 1, int32Max, false));
  r.timerFBsharing = reader.Float("timerFBsharing", 0, 0, DataConstants::timerFBsharing, true);
  auto states = ReadList<StateRegion>(reader, "listStateRegion", 64, [](bson_iter_t& it) -> std::optional<StateRegion> {
    auto value = Int32Element(it);
    if (!value || *value < 0 || *value > 2) return std::nullopt;
    return static_cast<StateRegion>(*value);
  });
  if (states && !states->empty())
    r.listStateRegion = *states;
  else if (states)
    reader.Repaired("listStateRegion");
  if (reader.found() == 0) return false;
  record = std::move(r);
  return true;
}
