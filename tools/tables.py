#!/usr/bin/env python3
"""Writes the regular data tables from the hand-made ones. Run it after adding an item, and commit what changes.

It makes the four level-up tables, the player levels and the profile icons.
"""

import json
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "assets/Data"

LEVELS = range(1, 22)
PLAYER_LEVELS = range(1, 51)

# Indexed by rating. Rarer cards drop less often, so an upgrade takes fewer of them and more gold.
CARD_FACTOR = (1.0, 0.8, 0.6, 0.4, 0.25)
GOLD_FACTOR = (1.0, 1.4, 2.0, 2.8, 4.0)

FIRST_UPGRADE_GOLD = 300  # The starting purse and one or two solo games.
FIRST_LEVEL_WITH_GEMS = 10

# The two strengths of each kind of equipment: the value of the plainest new item, and of the best at the last level.
# A stick any faster would jump over a food between two catch tests.
STRENGTHS = {
    "Stick": {"accuracy": (10, 42), "speed": (2, 20)},
    "Acc": {"bonus_score": (2, 50), "bonus_combo": (2, 50)},
    "Gas": {"bonus_AmorParty": (0.2, 4), "bonus_X5Time": (0.2, 3)},
}
BEST_COOLDOWN_CUT = 1.2  # Seconds that one piece of equipment takes off every skill.

# Seconds at level 1, by skill type; the last level has 60% of it.
COOLDOWNS = (22, 22, 16, 20, 30, 30, 14, 14, 20, 12, 18, 24, 30, 18, 12, 12, 12, 12, 15, 22, 16, 10)


def read(path):
    return json.loads((DATA / f"{path}.json").read_text(encoding="utf-8"))["datas"]


def write(path, key, rows):
    lines = ",\n".join(json.dumps(row) for row in rows)
    (DATA / f"{path}.json").write_text(f'{{"{key}": [\n{lines}\n]}}\n', encoding="utf-8")


def progress(level):
    return (level - LEVELS[0]) / (LEVELS[-1] - LEVELS[0])


def price(rating, level):
    gems = max(0, level - FIRST_LEVEL_WITH_GEMS + 1) * 10 * (rating + 1)
    return {
        "need_card_amount": max(1, round(level**1.35 * CARD_FACTOR[rating])),
        "need_gold_amount": int(round(FIRST_UPGRADE_GOLD * level**1.3 * GOLD_FACTOR[rating], -1)),
        "need_grumePoint_amount": gems,
    }


def equipment_strengths(kind, item, level):
    # Rating and level each give half of the way to the best value.
    share = (item["item_rating"] / 4 + progress(level)) / 2
    row = {"skill_cooltime_length": round(BEST_COOLDOWN_CUT * share, 2)}
    for index, (name, (least, most)) in enumerate(STRENGTHS[kind].items()):
        # The two items of a rating each favour one strength, so that neither is simply the better one.
        favoured = index == item["id"] % 2
        value = least + (most - least) * (0.85 * share + (0.15 if favoured else 0))
        row[name] = round(value, 2)
        row[f"max_{name}"] = most
    return row


def skill_strengths(_, skill, level):
    return {
        "skill_cooltime_length": round(COOLDOWNS[skill["skill_type"]] * (1 - 0.4 * progress(level)), 2),
        "max_skill_cooltime_length": max(COOLDOWNS),
    }


def write_levels(kind, strengths):
    rows = []
    for item in read(f"Item/{kind}Data"):
        for level in LEVELS:
            row = {"idx": len(rows), "target_id": item["id"], "target_level": level}
            rows.append(row | price(item["item_rating"], level) | strengths(kind, item, level))
    write(f"Item/{kind}LevelPerData", "datas", rows)


def main():
    for kind in STRENGTHS:
        write_levels(kind, equipment_strengths)
    write_levels("Skill", skill_strengths)

    # A game gives 5 points: level 2 takes two games, and each later level one game more.
    write("UserInfo/LevelTable", "LevelTable", [{"level": n, "level_point_max": 5 * (n + 1)} for n in PLAYER_LEVELS])

    shared = ("id", "textcode_name", "textcode_explain", "item_rating", "item_type", "icon_name", "is_deffalut")
    foods = [food for food in read("Item/FoodData") if food["is_display"]]
    write("Item/IconData", "datas", [{field: food[field] for field in shared} for food in foods])


if __name__ == "__main__":
    main()
