#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "economy/DataSaveMembers.h"

// The two archives between a live record and its saved record: MakeSave's and the load's.

// Copies the saved counters that have a place in `counters`; pages before `firstPage` stay.
inline void CopyCounters(const std::vector<std::vector<int>>& saved, std::vector<std::vector<int>>& counters,
                         std::size_t firstPage) {
    for (std::size_t page = firstPage; page < counters.size() && page < saved.size(); ++page)
        for (std::size_t item = 0; item < counters[page].size() && item < saved[page].size(); ++item)
            counters[page][item] = saved[page][item];
}

// The kinds whose live and saved fields are of one type, copied as they are either way; the
// archive gives Same(m).
template <class Archive>
struct CopyAsItIs {
    template <class M>
    void Bool(const M& m, bool) {
        Self().Same(m);
    }
    template <class M>
    void Int32(const M& m, IntLimits) {
        Self().Same(m);
    }
    template <class M>
    void Int64(const M& m, IntLimits) {
        Self().Same(m);
    }
    template <class M>
    void Float(const M& m, FloatLimits) {
        Self().Same(m);
    }
    template <class M>
    void Flags(const M& m, std::size_t) {
        Self().Same(m);
    }
    template <class M, class Table>
    void Document(const M& m, Outside, Table) {
        Self().Same(m);
    }
    template <class Field>
    void Live(const char*, Field) {}

private:
    Archive& Self() { return static_cast<Archive&>(*this); }
};

// Live to saved, stamped `now`.
template <class LiveRecord, class SavedRecord>
struct SaveMembers : CopyAsItIs<SaveMembers<LiveRecord, SavedRecord>> {
    SaveMembers(const LiveRecord& live, SavedRecord& saved, DeviceTime stamp = {})
        : from(live), to(saved), now(stamp) {}

    const LiveRecord& from;
    SavedRecord& to;
    DeviceTime now;

    template <class M>
    void States(const M& m) {
        Same(m);
    }
    template <class M>
    void Counters(const M& m) {
        Same(m);
    }
    template <class M>
    void Events(const M& m) {
        Same(m);
    }
    template <class M>
    void Money(const M& m) {
        Set(to, m.saved, BigIntegerToText(Get(from, m.live)));
    }
    template <class Field>
    void Time(const char*, Field field) {
        Set(to, field, now);
    }

    template <class ZonesMember, class MoneyMember>
    void Zones(const ZonesMember& zones, const MoneyMember& money) {
        const auto& dict = Get(from, zones.live);
        auto& list = to.*zones.saved;
        auto& texts = to.*money.saved;
        for (int z = 1; z <= DataConstants::zoneCount; ++z) {
            auto found = dict.find(z);
            if (found == dict.end()) break;
            list.push_back(found->second);
            texts.push_back(
                {BigIntegerToText(found->second.coinAccrued), BigIntegerToText(found->second.pricesUpgrade)});
        }
    }

    template <class M>
    void Same(const M& m) {
        Set(to, m.saved, Get(from, m.live));
    }
};

// Saved to live. A zone whose price text does not read takes the first price of `region`.
template <class SavedRecord, class LiveRecord>
struct LoadMembers : CopyAsItIs<LoadMembers<SavedRecord, LiveRecord>> {
    LoadMembers(const SavedRecord& saved, LiveRecord& live, int inRegion = 0)
        : from(saved), to(live), region(inRegion) {}

    const SavedRecord& from;
    LiveRecord& to;
    int region;

    // A record without region states keeps the map's.
    template <class M>
    void States(const M& m) {
        if (!Get(from, m.saved).empty()) Same(m);
    }
    // Counters go where the catalogue has items; a page or item the file lacks keeps its fresh 1.
    template <class M>
    void Counters(const M& m) {
        if (const auto& saved = Get(from, m.saved)) CopyCounters(*saved, to.*m.live, 0);
    }
    // Written for the analytics record; not read back.
    template <class M>
    void Events(const M&) {}
    template <class M>
    void Money(const M& m) {
        Set(to, m.live, BigIntegerFromText(Get(from, m.saved)).value_or(0));
    }
    template <class Field>
    void Time(const char*, Field) {}

    template <class ZonesMember, class MoneyMember>
    void Zones(const ZonesMember& zones, const MoneyMember& money) {
        const auto& list = Get(from, zones.saved);
        const auto& texts = Get(from, money.saved);
        auto& dict = to.*zones.live;
        const std::size_t entries = std::min(list.size(), texts.size());
        for (std::size_t i = 0; i < entries && i < static_cast<std::size_t>(DataConstants::zoneCount); ++i) {
            const int z = static_cast<int>(i) + 1;
            ParamsZoneBuilding& zone = dict[z];
            zone = list[i];
            zone.coinAccrued = BigIntegerFromText(texts[i].coinAccrued).value_or(0);
            zone.pricesUpgrade = BigIntegerFromText(texts[i].pricesUpgrade)
                                     .value_or(DataConstants::GetParamsZone(z, region).pricesUpgrade);
        }
    }

    template <class M>
    void Same(const M& m) {
        Set(to, m.live, Get(from, m.saved));
    }
};
