"""Reads a save written by the game with Debian's python3-bson and checks member names and types."""
import datetime
import shutil
import subprocess
import sys
from pathlib import Path

import bson

tool, folder = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(folder, ignore_errors=True)
folder.mkdir(parents=True)
subprocess.run([tool, "sample", str(folder)], check=True)

def load(name):
    data = (folder / name).read_bytes()
    docs = bson.decode_all(data)
    assert len(docs) == 1, f"{name}: {len(docs)} documents"
    return docs[0]

game = load("DataSave.dat.dat")
expected = [
    ("txt_boss_reminderOn", bool), ("FBLoggedInOn", bool), ("popUpLikeOn", bool), ("trainingOff", bool),
    ("trainingLessons", list), ("dateTime", datetime.datetime), ("curMoneyBigIntString", str),
    ("shopMultiMoneyX2", int), ("curCrystal", int), ("moneyGangsters", dict), ("watchmanTimer", float),
    ("multiGlobalMafiosoSpeedX2", int), ("multiGlobalProfitX3", int), ("shopBuyItems", list),
    ("dailyReward_CurGetOn", int), ("dailyReward_timerToNextDailyReward", float),
    ("dailyReward_moneyGetXMulti", float), ("dailyReward_gangsterGetXMulti", float),
    ("paramsBuildingList", list), ("paramsBuildingBigIntegerSave", list), ("onBunnerFriendsInfo", bool),
    ("roulette", dict), ("buildingSingle", dict), ("commitNumber", int), ("formatVersion", int), ("checksum", str),
]
assert list(game.keys()) == [name for name, _ in expected], list(game.keys())
for name, kind in expected:
    value = game[name]
    ok = isinstance(value, kind) and (kind is bool or not isinstance(value, bool))
    assert ok, (name, type(value))

# Integer widths as stored (python's bson decodes int32 and int64 alike, so check the raw bytes).
raw = (folder / "DataSave.dat.dat").read_bytes()
def element_type(doc_bytes, key):
    i = 4
    while doc_bytes[i] != 0:
        kind = doc_bytes[i]
        end = doc_bytes.index(0, i + 1)
        name = doc_bytes[i + 1:end].decode()
        if name == key:
            return kind
        i = end + 1
        size = {0x01: 8, 0x08: 1, 0x09: 8, 0x10: 4, 0x12: 8}.get(kind)
        if size is None:  # string, document or array: length-prefixed
            size = int.from_bytes(doc_bytes[i:i + 4], "little") + (4 if kind == 0x02 else 0)
        i += size
    raise KeyError(key)
assert element_type(raw, "shopMultiMoneyX2") == 0x10
assert element_type(raw, "curCrystal") == 0x12
assert element_type(raw, "dateTime") == 0x09

assert game["curMoneyBigIntString"] == "-" + "9" * 300
assert game["curCrystal"] == 1234
assert game["trainingLessons"] == [True, False]
assert game["dateTime"] == datetime.datetime(2023, 11, 14, 22, 13, 20, 123000), game["dateTime"]
assert game["moneyGangsters"] == {"powerMoneyGangsters": game["moneyGangsters"]["powerMoneyGangsters"],
                                  "ValMoneyGangsters": 4321, "TempMoneyGangstersBossWork": 0}
assert abs(game["moneyGangsters"]["powerMoneyGangsters"] - 0.02) < 1e-7
assert [len(page) for page in game["shopBuyItems"]] == [33, 14, 5, 1]
assert len(game["paramsBuildingList"]) == 9 and len(game["paramsBuildingBigIntegerSave"]) == 9
zone = game["paramsBuildingList"][2]
assert list(zone.keys()) == ["onBildingZone", "levelZone", "curProgressBar", "curSegmentNumer", "onAutoHarvest",
                             "multiZoneCountMoneyToOneTimeX", "multiZoneSpeedX", "coinAccrued", "pricesUpgrade",
                             "OnNumFriends"], list(zone.keys())
assert zone["onBildingZone"] is True and zone["levelZone"] == 1
assert game["paramsBuildingBigIntegerSave"][2] == {"coinAccrued": "98765432109876543210", "pricesUpgrade": "266"}
assert game["roulette"] == {"numFreeRotat": 3, "listTimeToNewrotation": [1800.0], "spinPaid": 0}
assert game["buildingSingle"]["11"] == {"enable": False, "nameEvent": "single_FBLogin"}

region = load("DataSaveStateRegion.dat.dat")
assert {k: v for k, v in region.items() if k != "checksum"} == {
    "iRegion": 2, "valueMulti": 1, "timerFBsharing": 0.0, "listStateRegion": [2, 1, 0, 0, 0, 0], "commitNumber": 1,
    "formatVersion": 2}, region
print("independent reader: both records as expected")
