#include "economy/DataSaveBson.h"

#include <bson/bson.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "economy/DataConstants.h"
#include "economy/DataSaveMembers.h"
#include "economy/DataShop.h"
#include "platform/files/TextCoding.h"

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
        Missing(key, false);
        return false;
    }

    // The file's format version, and the first version of the member about to be read: a member
    // missing from a file older than it takes its default, as no repair.
    void SetVersion(int version) { version_ = version; }
    void Row(int since) { rowSince_ = since; }
    void Missing(const std::string& key, bool progress) {
        if (version_ < rowSince_) return;
        if (progress)
            Lost(key);
        else
            Repaired(key);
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
        reader.version_ = version_;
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
            Missing(key, true);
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
        if (!bson_iter_init_find(&it, doc_, key)) {
            Missing(key, true);
            return "0";
        }
        if (BSON_ITER_HOLDS_UTF8(&it)) {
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
        if (!bson_iter_init_find(&it, doc_, key)) {
            Missing(key, true);
            return false;
        }
        ++found_;
        if (ChildOf(it, array, child)) return true;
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
    int version_ = kSaveFormatVersion;
    int rowSince_ = 1;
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

// The largest catalogue page has 27 items.
constexpr std::size_t maxShopItemsOfAPage = 64;
constexpr std::size_t maxRegionStates = 64;

// A damaged record: `repaired` names only the member that lost it.
bool Damaged(Reader& reader, std::vector<std::string>& repaired) {
    repaired.assign(1, reader.lost().value_or("no member of the record"));
    return false;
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
    if (bytes.size() < 5) return false; // shorter than the smallest document
    if (!bson_init_static(&doc, bytes.data(), bytes.size())) return false;
    if (!NestingWithinBound(doc)) return false;
    std::size_t errorOffset = 0;
    return bson_validate(&doc, BSON_VALIDATE_UTF8, &errorOffset);
}

// ---- the archives ----

// Writes a record's members into `doc` in table order.
template <class R>
struct WriteMembers {
    bson_t* doc;
    const R& in;
    // A zone's amounts as the record's texts of them, when it has them.
    const ParamBuildingBigIntegerSave* texts = nullptr;

    template <class M>
    void Bool(const M& m, bool) {
        bson_append_bool(doc, m.key, -1, Get(in, m.saved));
    }
    template <class M>
    void Int32(const M& m, IntLimits) {
        bson_append_int32(doc, m.key, -1, Get(in, m.saved));
    }
    template <class M>
    void Int64(const M& m, IntLimits) {
        PutCount(doc, m.key, Get(in, m.saved));
    }
    template <class M>
    void Float(const M& m, FloatLimits) {
        bson_append_double(doc, m.key, -1, Get(in, m.saved));
    }
    template <class M>
    void Money(const M& m) {
        PutText(doc, m.key, Get(in, m.saved));
    }
    // The text the record holds of the same amount, when it has one: each amount is converted once.
    template <class M, class Text>
    void MoneyWrittenOnly(const M& m, Text text) {
        if (texts)
            PutText(doc, m.key, texts->*text);
        else
            PutText(doc, m.key, BigIntegerToText(Get(in, m.saved)));
    }
    template <class M>
    void Text(const M& m) {
        PutText(doc, m.key, Get(in, m.saved));
    }
    template <class Field>
    void Time(const char* key, Field field) {
        if (const auto& time = Get(in, field)) bson_append_date_time(doc, key, -1, time->time_since_epoch().count());
    }
    template <class Field>
    void Live(const char*, Field) {}

    template <class M>
    void Flags(const M& m, std::size_t) {
        Array(doc, m.key, Get(in, m.saved),
              [](bson_t* array, const char* key, bool flag) { bson_append_bool(array, key, -1, flag); });
    }
    template <class M>
    void Floats(const M& m, std::size_t, double, double) {
        Array(doc, m.key, Get(in, m.saved),
              [](bson_t* array, const char* key, float v) { bson_append_double(array, key, -1, v); });
    }
    template <class M>
    void States(const M& m) {
        Array(doc, m.key, Get(in, m.saved), [](bson_t* array, const char* key, StateRegion s) {
            bson_append_int32(array, key, -1, static_cast<int>(s));
        });
    }
    // A record read without counters writes none, so it reads back the same.
    template <class M>
    void Counters(const M& m) {
        if (const auto& pages = Get(in, m.saved))
            Array(doc, m.key, *pages, [](bson_t* array, const char* key, const std::vector<int>& items) {
                Array(array, key, items,
                      [](bson_t* inner, const char* k, int v) { bson_append_int32(inner, k, -1, v); });
            });
    }
    template <class M, class Table>
    void Document(const M& m, Outside, Table table) {
        Nested(doc, m.key, Get(in, m.saved), table);
    }
    template <class ZonesMember, class MoneyMember>
    void Zones(const ZonesMember& zones, const MoneyMember& money) {
        // A zone's amounts as the record's texts of them (MakeSave makes both from the same zone).
        const auto& zoneList = Get(in, zones.saved);
        const auto& textList = Get(in, money.saved);
        bson_t array;
        bson_append_array_begin(doc, zones.key, -1, &array);
        for (std::size_t i = 0; i < zoneList.size(); ++i)
            Nested(
                &array, IndexKey(i).c_str(), zoneList[i], [](auto& a) { ZoneMembers(a); },
                i < textList.size() ? &textList[i] : nullptr);
        bson_append_array_end(doc, &array);
        Array(doc, money.key, Get(in, money.saved),
              [](bson_t* array, const char* key, const ParamBuildingBigIntegerSave& texts) {
                  Nested(array, key, texts, [](auto& a) { ZoneMoneyMembers(a); });
              });
    }
    template <class M>
    void Events(const M& m) {
        bson_t child;
        bson_append_document_begin(doc, m.key, -1, &child);
        for (const auto& [key, event] : Get(in, m.saved))
            Nested(&child, std::to_string(key).c_str(), event, [](auto& a) { SingleEventMembers(a); });
        bson_append_document_end(doc, &child);
    }

    // `put(array, key, element)` for each element, keyed by its index.
    template <class List, class Put>
    static void Array(bson_t* parent, const char* key, const List& list, Put put) {
        bson_t array;
        bson_append_array_begin(parent, key, -1, &array);
        for (std::size_t i = 0; i < list.size(); ++i) put(&array, IndexKey(i).c_str(), list[i]);
        bson_append_array_end(parent, &array);
    }

    template <class Inner, class Table>
    static void Nested(bson_t* parent, const char* key, const Inner& inner, Table table,
                       const ParamBuildingBigIntegerSave* texts = nullptr) {
        bson_t child;
        bson_append_document_begin(parent, key, -1, &child);
        WriteMembers<Inner> members{&child, inner, texts};
        table(members);
        bson_append_document_end(parent, &child);
    }
};

// Reads a record's members through `in`, each within its limits; `out` starts at the defaults.
template <class R>
struct ReadMembers {
    Reader& in;
    R& out;

    template <class M>
    void Bool(const M& m, bool fallback) {
        in.Row(m.since);
        Set(out, m.saved, in.Bool(m.key, fallback));
    }
    template <class M>
    void Int32(const M& m, IntLimits limits) {
        in.Row(m.since);
        Set(out, m.saved, static_cast<int>(Integer(m.key, limits)));
    }
    template <class M>
    void Int64(const M& m, IntLimits limits) {
        in.Row(m.since);
        Set(out, m.saved, static_cast<std::uint64_t>(Integer(m.key, limits)));
    }
    template <class M>
    void Float(const M& m, FloatLimits l) {
        in.Row(m.since);
        Set(out, m.saved, in.Float(m.key, l.fallback, l.low, l.high, l.outside == Outside::clamp));
    }
    template <class M>
    void Money(const M& m) {
        in.Row(m.since);
        Set(out, m.saved, in.Money(m.key));
    }
    template <class M, class Text>
    void MoneyWrittenOnly(const M&, Text) {}
    template <class Field>
    void Time(const char* key, Field field) {
        bson_iter_t it;
        if (!in.Find(key, it)) return;
        if (BSON_ITER_HOLDS_DATE_TIME(&it))
            Set(out, field, DeviceTime(std::chrono::milliseconds(bson_iter_date_time(&it))));
        else
            in.Repaired(key);
    }
    template <class Field>
    void Live(const char*, Field) {}

    template <class M>
    void Flags(const M& m, std::size_t maxLength) {
        in.Row(m.since);
        auto flags = ReadList<bool>(in, m.key, maxLength, [](bson_iter_t& it) -> std::optional<bool> {
            if (!BSON_ITER_HOLDS_BOOL(&it)) return std::nullopt;
            return bson_iter_bool(&it);
        });
        if (flags) Set(out, m.saved, std::move(*flags));
    }
    // Each element a finite number, clamped into [low, high].
    template <class M>
    void Floats(const M& m, std::size_t maxLength, double low, double high) {
        in.Row(m.since);
        auto values = ReadList<float>(in, m.key, maxLength, [low, high](bson_iter_t& it) -> std::optional<float> {
            if (!BSON_ITER_HOLDS_DOUBLE(&it)) return std::nullopt;
            double v = bson_iter_double(&it);
            if (!std::isfinite(v)) return std::nullopt;
            return static_cast<float>(std::clamp(v, low, high));
        });
        if (values) Set(out, m.saved, std::move(*values));
    }
    // The map's states are progress: at least one, each a known state.
    template <class M>
    void States(const M& m) {
        in.Row(m.since);
        bson_t states;
        if (!in.RequiredChild(m.key, true, states)) return;
        std::vector<StateRegion> list;
        // A longer list than the map's regions is kept as it is, within a bound.
        bool ok = ForEachElement(states, [&](bson_iter_t& it, std::size_t) {
            auto value = Int32Element(it);
            if (!value || *value < 0 || *value > 2 || list.size() >= maxRegionStates) return false;
            list.push_back(static_cast<StateRegion>(*value));
            return true;
        });
        if (!ok || list.empty()) in.Lost(m.key);
        Set(out, m.saved, std::move(list));
    }
    template <class M>
    void Counters(const M& m) {
        in.Row(m.since);
        bson_t pages;
        if (!in.Child(m.key, true, pages)) return;
        std::vector<std::vector<int>> items;
        bool ok = ForEachElement(pages, [&](bson_iter_t& page, std::size_t) {
            bson_t inner;
            if (items.size() >= DataShop::allShopItemsVersion.size() || !Reader::ChildOf(page, true, inner))
                return false;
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
            Set(out, m.saved, std::move(items));
        else
            in.Repaired(m.key);
    }
    template <class M, class Table>
    void Document(const M& m, Outside presence, Table table) {
        in.Row(m.since);
        bson_t child;
        if (!(presence == Outside::lost ? in.RequiredChild(m.key, false, child) : in.Child(m.key, false, child)))
            return;
        Reader inner = in.Nested(&child, m.key);
        ReadMembers<std::remove_reference_t<decltype(out.*m.saved)>> members{inner, out.*m.saved};
        table(members);
    }
    // The zones are progress: each list needs at least one entry and every entry must read.
    // Entries beyond the ninth are ignored; a minor member of a zone gets its default.
    template <class ZonesMember, class MoneyMember>
    void Zones(const ZonesMember& zones, const MoneyMember& money) {
        in.Row(zones.since);
        Entries(zones.key, out.*zones.saved, false, [](auto& a) { ZoneMembers(a); });
        Entries(money.key, out.*money.saved, true, [](auto& a) { ZoneMoneyMembers(a); });
    }
    template <class M>
    void Events(const M&) {}

private:
    std::int64_t Integer(const char* key, IntLimits l) {
        if (l.outside == Outside::lost) return in.Count(key, l.low, l.high);
        return in.Integer(key, l.fallback, l.low, l.high, l.outside == Outside::clamp);
    }

    // Documents of a progress list; `shared` entries count a lost member as the whole record's.
    template <class Entry, class Table>
    void Entries(const char* key, std::vector<Entry>& list, bool shared, Table table) {
        bson_t array;
        if (!in.RequiredChild(key, true, array)) return;
        bool ok = ForEachElement(array, [&](bson_iter_t& element, std::size_t index) {
            if (index >= DataConstants::zoneCount) return true;
            bson_t doc;
            if (!Reader::ChildOf(element, false, doc)) return false;
            const std::string name = std::string(key) + "." + std::to_string(index);
            Reader entryReader = shared ? in.Nested(&doc, name) : Reader(&doc, name + ".", in.repaired());
            Entry entry;
            ReadMembers<Entry> members{entryReader, entry};
            table(members);
            list.push_back(std::move(entry));
            return true;
        });
        if (!ok || list.empty()) in.Lost(key);
    }
};

// ---- the envelope: what a file says about itself rather than about the game ----

// Members written after the record's own, last of all the checksum: a SHA-256 of the document as it
// stands before it, so any change to the bytes (a flipped bit) is caught before a member is read.
constexpr const char* kFormatVersion = "formatVersion";
constexpr const char* kCommitNumber = "commitNumber";
constexpr const char* kBootId = "bootId";
constexpr const char* kBootTime = "bootTime";
constexpr const char* kChecksum = "checksum";

std::string ChecksumOf(const bson_t* doc) {
    return files::Sha256Hex({reinterpret_cast<const char*>(bson_get_data(doc)), doc->len});
}

void PutEnvelope(bson_t* doc, const std::optional<std::int64_t>& commit, const std::optional<BootStamp>& boot) {
    if (boot) {
        PutText(doc, kBootId, boot->bootId);
        bson_append_int64(doc, kBootTime, -1, boot->milliseconds);
    }
    if (commit) bson_append_int64(doc, kCommitNumber, -1, *commit);
    bson_append_int32(doc, kFormatVersion, -1, kSaveFormatVersion);
    PutText(doc, kChecksum, ChecksumOf(doc));
}

enum class Seal { none, good, broken };

// Whether the document's checksum matches what it holds.
Seal SealOf(const bson_t& doc) {
    bson_iter_t it;
    if (!bson_iter_init_find(&it, &doc, kChecksum)) return Seal::none;
    if (!BSON_ITER_HOLDS_UTF8(&it)) return Seal::broken;
    std::uint32_t storedLength = 0;
    const char* stored = bson_iter_utf8(&it, &storedLength);
    // The checksum is the last member: what it sealed is the document of every member before it,
    // that is these bytes up to the checksum's, closed and with their own length.
    const std::uint32_t offset = bson_iter_offset(&it);
    if (bson_iter_next(&it) || offset < 4 || offset > doc.len) return Seal::broken;
    std::string sealed(reinterpret_cast<const char*>(bson_get_data(&doc)), offset);
    sealed.push_back('\0');
    const std::uint32_t length = static_cast<std::uint32_t>(sealed.size());
    for (int i = 0; i < 4; ++i) sealed[std::size_t(i)] = static_cast<char>((length >> (8 * i)) & 0xff);
    return files::Sha256Hex(sealed) == std::string_view(stored, storedLength) ? Seal::good : Seal::broken;
}

// Files written before the version came are of the first. No game wrote a version below it: such
// a number would excuse every missing member, so it counts as the first.
int FormatVersionOf(const bson_t& doc) {
    bson_iter_t it;
    if (bson_iter_init_find(&it, &doc, kFormatVersion) && BSON_ITER_HOLDS_INT32(&it))
        return std::max(bson_iter_int32(&it), 1);
    return 1;
}

std::optional<std::int64_t> ReadCommitNumber(const bson_t& doc) {
    bson_iter_t it;
    if (bson_iter_init_find(&it, &doc, kCommitNumber) && BSON_ITER_HOLDS_INT64(&it)) return bson_iter_int64(&it);
    return std::nullopt;
}

std::optional<BootStamp> ReadBootStamp(const bson_t& doc) {
    bson_iter_t id;
    bson_iter_t time;
    if (!bson_iter_init_find(&id, &doc, kBootId) || !BSON_ITER_HOLDS_UTF8(&id)) return std::nullopt;
    if (!bson_iter_init_find(&time, &doc, kBootTime) || !BSON_ITER_HOLDS_INT64(&time)) return std::nullopt;
    std::uint32_t length = 0;
    const char* text = bson_iter_utf8(&id, &length);
    return BootStamp{std::string(text, length), bson_iter_int64(&time)};
}

void ReadEnvelope(const bson_t& doc, DataSave& record) {
    record.commitNumber = ReadCommitNumber(doc);
    record.bootStamp = ReadBootStamp(doc);
}
void ReadEnvelope(const bson_t& doc, DataSaveStateRegion& record) { record.commitNumber = ReadCommitNumber(doc); }

} // namespace

std::vector<std::uint8_t> EncodeDataSave(const DataSave& record) {
    Doc doc;
    WriteMembers<DataSave> members{&doc.b, record};
    GameRecordMembers(members);
    PutEnvelope(&doc.b, record.commitNumber, record.bootStamp);
    return Bytes(&doc.b);
}

std::vector<std::uint8_t> EncodeDataSaveStateRegion(const DataSaveStateRegion& record) {
    Doc doc;
    WriteMembers<DataSaveStateRegion> members{&doc.b, record};
    RegionRecordMembers(members);
    PutEnvelope(&doc.b, record.commitNumber, std::nullopt);
    return Bytes(&doc.b);
}

namespace {

template <class Record, class Table>
bool Decode(std::span<const std::uint8_t> bytes, Record& record, std::vector<std::string>& repaired, Reading reading,
            Table table) {
    bson_t doc;
    if (bytes.size() > kMaxRecordBytes || !OpenDocument(bytes, doc)) return false;
    if (reading == Reading::whole && SealOf(doc) == Seal::broken) {
        repaired.assign(1, kChecksum);
        return false;
    }
    Reader reader(&doc, "", repaired);
    reader.SetVersion(FormatVersionOf(doc));
    Record r;
    ReadMembers<Record> members{reader, r};
    table(members);
    if (reader.found() == 0) return Damaged(reader, repaired);
    if (reader.lost()) {
        if (reading == Reading::whole) return Damaged(reader, repaired);
        // What could not be read keeps the fresh record's value and is named with the repairs.
        repaired.push_back(*reader.lost());
    }
    ReadEnvelope(doc, r);
    record = std::move(r);
    return true;
}

} // namespace

bool DecodeDataSave(std::span<const std::uint8_t> bytes, DataSave& record, std::vector<std::string>& repaired,
                    Reading reading) {
    return Decode(bytes, record, repaired, reading, [](auto& a) { GameRecordMembers(a); });
}

bool DecodeDataSaveStateRegion(std::span<const std::uint8_t> bytes, DataSaveStateRegion& record,
                               std::vector<std::string>& repaired, Reading reading) {
    return Decode(bytes, record, repaired, reading, [](auto& a) { RegionRecordMembers(a); });
}
