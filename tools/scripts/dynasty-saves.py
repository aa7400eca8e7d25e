#!/usr/bin/env python3
"""Writes the two saved families of tools/scripts/dynasty.sh, named as a
player of the language would name them: a third-generation family with a
chronicle behind it (slot 1), and a founder in his last year (slot 2).
   dynasty-saves.py LANG DATA_FOLDER"""
import json
import sys

ROOT = __file__.rsplit("/", 1)[0]
LANG, DATA = sys.argv[1], sys.argv[2]

NAMES = {
    "ko": {"Hale": "한", "Reed": "이", "Voss": "윤", "Walter": "영수", "Maria": "미영", "Owen": "민준",
           "Felix": "서준", "Jonah": "도윤", "Iris": "서연", "Leo": "하준", "Edmund": "철수", "Arthur": "태호",
           "Clara": "은숙", "Nell": "지혜", "Rose": "수진", "Tess": "유나"},
    "ja": {"Hale": "高橋", "Reed": "佐藤", "Voss": "鈴木", "Walter": "健一", "Maria": "美咲", "Owen": "大輝",
           "Felix": "翔太", "Jonah": "蓮", "Iris": "陽菜", "Leo": "悠真", "Edmund": "正雄", "Arthur": "浩二",
           "Clara": "恵子", "Nell": "由美", "Rose": "彩", "Tess": "結衣"},
}.get(LANG, {})


def word(w):
    return NAMES.get(w, w)


def name(first, last):
    # As the chronicle keeps a name: family and given name apart.
    return word(last) + "\x1f" + word(first)


def person(record):
    for key in ("FIRST_NAME", "LAST_NAME"):
        record[key] = word(record[key])
    return record


def entry(kind, year, generation, who="", other="", id_="", value=0):
    return {"DATA_ID": "CHRONICLE", "KIND": kind, "YEAR": year, "GENERATION": generation, "NAME": who,
            "OTHER": other, "ID": id_, "VALUE": value}


KINDS = ["FOUNDED", "BIRTH", "MARRIAGE", "CHILD_MARRIAGE", "DEATH", "MOVED_OUT", "LEFT_HOME", "GIRLFRIEND",
         "GIRLFRIEND_LOST", "ELECTION", "PROJECT", "TRIAL", "RIVAL_TRIAL", "HANDOVER", "ENDING", "PROJECT_FAILED"]


def lineage(generation, head, first, last, gold, end, entries):
    counts = [sum(1 for e in entries if e["GENERATION"] == generation and e["KIND"] == k) for k in KINDS]
    return {"DATA_ID": "LINEAGE", "GENERATION": generation, "HEAD": head, "FIRST_YEAR": first, "LAST_YEAR": last,
            "COUNTS": counts, "DROPPED": 0, "BEST_GOLD": gold, "END": end}


base = json.load(open(f"{ROOT}/succession-save.json"))
player = next(r for r in base if r["DATA_ID"] == "PLAYER")
family = [person(r) for r in base if r["DATA_ID"] == "FAMILY"]
edmund = person(next(r for r in base if r["DATA_ID"] == "ANCESTOR"))
others = [r for r in base if r["DATA_ID"] in ("ITEM", "EMPLOYEE")]

# Slot 1: Edmund founded the family, Arthur followed, Walter is head now.
arthur = dict(edmund, FIRST_NAME=word("Arthur"), GENERATION=1, AGE=63, GOLD=2400000, CLEAR=2)
third = dict(player, GENERATION=2, YEARS=75)
E, A, W = name("Edmund", "Hale"), name("Arthur", "Hale"), name("Walter", "Hale")
entries = [
    entry("FOUNDED", 0, 0, E),
    entry("GIRLFRIEND", 1, 0, name("Clara", "Voss")),
    entry("MARRIAGE", 2, 0, name("Clara", "Voss")),
    entry("BIRTH", 4, 0, A, name("Clara", "Voss")),
    entry("ELECTION", 14, 0, value=1),
    entry("PROJECT", 20, 0, id_="PROJECT_TITLE_4"),
    entry("HANDOVER", 35, 0, E, A),
    entry("MARRIAGE", 37, 1, name("Nell", "Reed")),
    entry("BIRTH", 40, 1, W, name("Nell", "Reed")),
    entry("TRIAL", 44, 1, name("Rose", "Reed"), id_="DIVORCE", value=1),
    entry("ELECTION", 48, 1, value=1),
    entry("ELECTION", 52, 1, value=2),
    entry("PROJECT_FAILED", 55, 1, id_="PROJECT_TITLE_3"),
    entry("HANDOVER", 60, 1, A, W),
    entry("RIVAL_TRIAL", 60, 2, name("Leo", "Hale"), value=1),
    entry("MARRIAGE", 62, 2, name("Maria", "Reed")),
    entry("BIRTH", 64, 2, name("Owen", "Hale"), name("Maria", "Reed")),
    entry("BIRTH", 67, 2, name("Felix", "Hale"), name("Maria", "Reed")),
    entry("BIRTH", 69, 2, name("Iris", "Hale"), name("Maria", "Reed")),
    entry("BIRTH", 71, 2, name("Jonah", "Hale"), name("Maria", "Reed")),
    entry("GIRLFRIEND", 73, 2, name("Tess", "Voss")),
    entry("GIRLFRIEND_LOST", 74, 2, name("Tess", "Voss"), id_="GONE"),
]
chronicle = [{"DATA_ID": "STORY", "ID": "5eedfa111e5a0001"},
             lineage(0, E, 0, 35, 1800000, "HANDOVER", entries),
             lineage(1, A, 35, 60, 2400000, "HANDOVER", entries),
             lineage(2, W, 60, 75, 3100000, "", entries)] + entries
save1 = [third] + family + others + [edmund, arthur, {"DATA_ID": "FORMAT", "VERSION": 2}] + chronicle

# Slot 2: the founder at 45 with a wife and two little ones, and one year of life left.
first = dict(player, GENERATION=0, YEARS=19)
head = dict(family[0], AGE=45, LIFE=1)
wife = family[1]
kids = [dict(family[2], AGE=2), dict(family[5], AGE=1)]
W0 = name("Walter", "Hale")
entries2 = [entry("FOUNDED", 0, 0, W0), entry("GIRLFRIEND", 2, 0, name("Maria", "Reed")),
            entry("MARRIAGE", 3, 0, name("Maria", "Reed")),
            entry("BIRTH", 17, 0, name("Owen", "Hale"), name("Maria", "Reed")),
            entry("BIRTH", 18, 0, name("Iris", "Hale"), name("Maria", "Reed"))]
save2 = [first, head, wife] + kids + others + [{"DATA_ID": "FORMAT", "VERSION": 2},
                                               {"DATA_ID": "STORY", "ID": "5eedfa111e5a0002"},
                                               lineage(0, W0, 0, 19, 450000, "", entries2)] + entries2

for slot, records in (("save.json", save1), ("save2.json", save2)):
    with open(f"{DATA}/{slot}", "w") as out:
        json.dump(records, out, ensure_ascii=False)
