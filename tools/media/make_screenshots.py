#!/usr/bin/env python3
"""Remakes docs/screenshots/ by playing a new game through the release build's driver.

    ninja -C build/release fallowmere-drive && tools/media/make_screenshots.py
"""
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "docs/screenshots"
CLAW = "Bottom HUD/buttons[0]"
BADGES = "Bottom HUD/buttons[1]"
VIDEO_SECONDS = 7


class Game:
    def __init__(self, data_dir):
        command = ["stdbuf", "-oL", ROOT / "build/release/fallowmere-drive", "--data-dir", data_dir]
        command += ["--size", "450x800", "--seed", "3", "--clock", "1800000000", "-"]
        self.driver = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.run("ready")

    def run(self, line):
        print(line, file=self.driver.stdin, flush=True)

    def shown(self, path):
        self.run(f"shown {path}")
        answer = self.driver.stdout.readline()
        if not answer:
            sys.exit("The driver stopped.")
        return answer == "yes\n"

    def close_tips(self):
        while self.shown("Tutorial PopUp/okButton"):
            self.run("wait 0.5")
            self.run("tap Tutorial PopUp/okButton")

    def tap(self, *paths):
        for path in paths:
            self.close_tips()
            self.run(f"tap {path}")

    def shot(self, name, after=1):
        self.close_tips()
        self.run(f"wait {after}")
        self.run(f"shot {FOLDER / name}.png")


def row(zone, node):
    return f"Business Widget {zone}/{node}"


def come_back(game, hours):
    game.close_tips()
    game.run(f"away {hours * 3600}")
    game.run("wait 2")
    game.tap("Offline Earning Pop Up/collectButton")


def grow(game, zones):
    """Opens and staffs whatever the money allows, then buys levels."""
    for zone in range(zones):
        # A glow marks what can be paid for.
        if game.shown(row(zone, "lockedButtonGlow")):
            game.tap(row(zone, "lockedUnlockedButton"))
        if game.shown(row(zone, "caretakerCanBuy")):
            game.tap(row(zone, "caretakerHireButton"), "Caretaker Popup/GachaButton")
            game.run(f"wait {VIDEO_SECONDS}")
            game.tap("Caretaker Popup/CloseButton")
    for _ in range(30):
        for zone in range(zones):
            if game.shown(row(zone, "statusUpgradeButtonGlow")):
                game.tap(row(zone, "statusUpgradeButton"))


def play(game):
    # A special caretaker, bought with the first crystals, spares the feeding by hand.
    game.tap(row(0, "lockedUnlockedButton"), row(0, "caretakerHireButton"), "Caretaker Popup/unfilteredButtons[1]")
    game.tap("Caretaker Popup/BuyButton", "Booster Confirmation Pop Up/BuyButton")
    if game.shown("Booster Confirmation Pop Up/YayButton"):
        game.tap("Booster Confirmation Pop Up/YayButton")
    if game.shown("Caretaker Popup/noCaretakerAssignedLabel"):
        game.tap("Caretaker Popup/SwitchOrBoostButton")
    game.tap("Caretaker Popup/unfilteredButtons[0]", "Caretaker Popup/CloseButton")
    for _ in range(4):
        come_back(game, hours=2)
        grow(game, zones=6)
    come_back(game, hours=1)
    # The next frenzy is drawn at a pause.
    game.run("pause")
    game.run("resume")
    game.run("wait 2")

    game.tap(row(2, "caretakerExistButton"), "Caretaker Popup/unfilteredButtons[1]")
    game.shot("caretakers")
    game.tap("Caretaker Popup/CloseButton", BADGES)
    game.shot("badges")
    game.tap(CLAW, "Spin Wheel Page/watchButton")
    game.run(f"wait {VIDEO_SECONDS}")
    game.tap("Spin Wheel Page/playButton")
    game.shot("claw", after=0.3)
    game.tap("Spin Wheel Page/playButton")
    game.run("wait 8")
    game.tap("Spin Wheel Reward Pop Up/yayButton", CLAW, row(2, "caretakerBoostButton"))
    game.run(f"drag 0 120 {row(1, 'statusBusNameText')}")
    game.shot("park", after=6)


def main():
    FOLDER.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as data_dir:
        game = Game(data_dir)
        play(game)
        game.driver.stdin.close()
        return game.driver.wait()


if __name__ == "__main__":
    sys.exit(main())
