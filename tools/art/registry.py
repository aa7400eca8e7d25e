"""Which picture lives at which path, and which resource key names it.

This is the one list of the game's images: the resource tables are written
from it (make_art.py --write-tables) and the renderer draws from it.
"""

import court
import front
import home
import love
import people
import project
import signs
import ui
from lettering import LANGUAGES
from words import BUTTONS, SIGNS

MALE_FACES = len(people.MEN)      # the game has 4 faces of each sex
FEMALE_FACES = len(people.WOMEN)
HAPPY_LEVELS = 11                 # happiness / 10, 0..10


def _fig(p):
    return lambda: people.draw_figure(p)


def _face(p):
    return lambda: people.draw_face(p)


# (resource key, path, drawer); a "#" in the path is a number, the drawer takes it.
NUMBERED = [
    ("MALE_HEAD", "common/images/face/male_#.png", range(MALE_FACES), lambda n: people.draw_face(people.MEN[n])),
    ("FEMALE_HEAD", "common/images/face/female_#.png", range(FEMALE_FACES),
     lambda n: people.draw_face(people.WOMEN[n])),
    ("CHARACTER_MALE", "common/images/character/male_#.png", range(MALE_FACES),
     lambda n: people.draw_figure(people.MEN[n])),
    ("CHARACTER_FEMALE", "common/images/character/female_#.png", range(FEMALE_FACES),
     lambda n: people.draw_figure(people.WOMEN[n])),
    ("HAPPY", "common/images/happy/happy_#.png", range(HAPPY_LEVELS), ui.happy_face),
]

R = people.ROLES

COMMON = [
    # people
    ("SON_HEAD", "common/images/face/son.png", _face(R["son"])),
    ("DAUGHTER_HEAD", "common/images/face/daughter.png", _face(R["daughter"])),
    ("WIFE_HEAD", "common/images/face/wife.png", _face(R["wife"])),
    ("GRANDFA_HEAD", "common/images/face/grandfa.png", _face(R["grandfa"])),
    ("GRANDMA_HEAD", "common/images/face/grandma.png", _face(R["grandma"])),
    ("CHARACTER_SON", "common/images/character/son.png", _fig(R["son"])),
    ("CHARACTER_DAUGHTER", "common/images/character/daughter.png", _fig(R["daughter"])),
    ("CHARACTER_GRANDFA", "common/images/character/grandfa.png", _fig(R["grandfa"])),
    ("CHARACTER_GRANDMA", "common/images/character/grandma.png", _fig(R["grandma"])),
    ("CHARACTER_MAID", "common/images/character/maid.png", _fig(R["maid"])),
    ("CHARACTER_TUTOR", "common/images/character/tutor.png", _fig(R["tutor"])),
    ("CHARACTER_LAWYER", "common/images/character/lawyer.png", _fig(R["lawyer"])),
    ("CHARACTER_SLAVE", "common/images/character/slave.png", _fig(R["slave"])),
    ("CHARACTER_SOLDIER_BACK", "common/images/character/soldier_back.png", people.draw_soldier_back),
    # frame, bars, buttons
    ("STATUS_BAR", "common/images/ui/status_bar.png", ui.status_bar),
    ("MENU_BUTTON", "common/images/ui/menu_button.png", lambda: ui.button(122, 76, ui.SUN)),
    ("MENU_BUTTON_LONG", "common/images/ui/menu_button_long.png", lambda: ui.button(290, 84, ui.SUN)),
    ("EVENT_BUTTON", "common/images/ui/event_button.png", lambda: ui.button(400, 80, ui.MINT)),
    ("OK_BUTTON", "common/images/ui/ok_button.png", lambda: ui.button(170, 64, "#3fbf6a")),
    ("CANCEL_BUTTON", "common/images/ui/cancel_button.png", lambda: ui.button(170, 64, "#f0605a")),
    ("GREEN_BUTTON", "common/images/ui/green_button.png", lambda: ui.button(100, 54, "#8fe38a")),
    ("GRAY_BUTTON", "common/images/ui/gray_button.png", lambda: ui.button(100, 54, "#b8b4c0")),
    ("BLUE_BUTTON", "common/images/ui/blue_button.png", lambda: ui.button(100, 54, ui.SKY)),
    ("SMALL_BUTTON", "common/images/ui/small_button.png", lambda: ui.button(80, 48, ui.SUN)),
    ("MESSAGE_BOX", "common/images/ui/message_box.png", ui.message_box),
    ("LIST_PANEL", "common/images/ui/list_panel.png", ui.list_panel),
    ("SPOT_PANEL", "common/images/ui/spot_panel.png", ui.spot_panel),
    ("PANEL", "common/images/ui/panel.png", ui.person_card),
    ("ANCESTOR_LIST", "common/images/ui/ancestor_list.png", ui.ancestor_panel),
    ("JUDGE_LIST", "common/images/ui/judge_list.png", ui.judge_panel),
    ("PROJECT_PANEL", "common/images/ui/project_panel.png", ui.project_panel),
    ("CHECK", "common/images/ui/check.png", ui.check_mark),
    ("GAUGE_FRAME", "common/images/ui/gauge_frame.png", ui.gauge_frame),
    ("GAUGE_BAR", "common/images/ui/gauge_bar.png", ui.gauge_bar),
    ("GREEN_BAR", "common/images/ui/green_bar.png", lambda: ui.level_segment(True)),
    ("BLANK_BAR", "common/images/ui/blank_bar.png", lambda: ui.level_segment(False)),
    ("TEXT_FIELD", "common/images/ui/text_field.png", ui.text_field),
    ("BOX_LINE", "common/images/ui/box_line.png", ui.box_line),
    # marks
    ("SPERM", "common/images/game/sperm.png", ui.sperm_mark),
    ("AP_MARK", "common/images/mark/ap.png", ui.ap_mark),
    ("CLEAR_MARK", "common/images/mark/clear.png", ui.clear_mark),
    ("HOME", "common/images/mark/home.png", ui.home_mark),
    ("CAR", "common/images/mark/car.png", ui.car_mark),
    ("EMPLOYEE_MARK", "common/images/mark/employee.png", ui.employee_mark),
    # main screen and year end
    ("ROOM", "common/images/home/room.png", home.room),
    ("HOLY", "common/images/home/holy.png", home.holy_aura),
    ("CHANGE_EVENT", "common/images/event/change.png", home.event_change),
    ("DIE_EVENT", "common/images/event/die.png", home.event_die),
    ("DIE_EVENT2", "common/images/event/die_overlay.png", home.die_overlay),
    ("ELECTION_EVENT", "common/images/event/election.png", home.event_election),
    ("PRESIDENT_EVENT", "common/images/event/president.png", home.event_president),
    ("ART", "common/images/shop/art.png", home.art_piece),
    # courtship
    ("PROPOSE_BACK", "common/images/propose/back.png", love.propose_back),
    ("PROPOSE_SCENE", "common/images/propose/scene.png", love.scene),
    ("PROPOSE_MAN", "common/images/propose/man.png", love.man),
    ("PROPOSE_MAN2", "common/images/propose/man_refused.png", love.man_refused),
    ("PROPOSE_WOMAN", "common/images/propose/woman.png", love.woman),
    ("PROPOSE_WOMAN2", "common/images/propose/woman_accepts.png", love.woman_accepts),
    ("PROPOSE_GROUND", "common/images/propose/ground.png", love.ground),
    # conception
    ("OVUM", "common/images/game/ovum.png", ui.ovum),
    ("HCL", "common/images/game/hcl.png", ui.acid_drop),
    ("LOVE", "common/images/game/love.png", ui.love),
    # court
    ("TRIAL_DIVORCE", "common/images/court/divorce.png", lambda: court.case_icon("divorce")),
    ("TRIAL_DISOWN", "common/images/court/disown.png", lambda: court.case_icon("disown")),
    ("TRIAL_FIRE", "common/images/court/fire.png", lambda: court.case_icon("fire")),
    ("TRIAL_SUCCEED", "common/images/court/succeed.png", lambda: court.case_icon("succeed")),
    ("TRIAL_BACK", "common/images/court/back.png", court.trial_back),
    ("TRIAL_ANI1", "common/images/court/courtroom.png", court.courtroom),
    ("TRIAL_ANI1_MALE", "common/images/court/courtroom_male.png", lambda: court.courtroom(True)),
    ("TRIAL_ANI2", "common/images/court/gavel.png", court.gavel_strike),
    # projects and endings
    ("PROJECT_IDOL", "common/images/project/idol.png", lambda: project.project_icon("idol")),
    ("PROJECT_HOLY", "common/images/project/holy.png", lambda: project.project_icon("holy")),
    ("PROJECT_WAR", "common/images/project/war.png", lambda: project.project_icon("war")),
    ("PROJECT_SANSAM", "common/images/project/sansam.png", lambda: project.project_icon("sansam")),
    ("PROJECT_ROCKET", "common/images/project/rocket.png", lambda: project.project_icon("rocket")),
    ("PROJECT_ELECTION", "common/images/project/election.png", lambda: project.project_icon("election")),
    ("BACKGROUND_STAGE", "common/images/project/stage.png", project.stage),
    ("CROWD", "common/images/project/crowd.png", project.crowd),
    ("CROWD2", "common/images/project/crowd_cheering.png", project.crowd_cheering),
    ("SONG", "common/images/project/song.png", project.song),
    ("WAR_BACKGROUND", "common/images/project/battlefield.png", project.battlefield),
    ("ROCKET_BACKGROUND", "common/images/project/launch_sky.png", project.launch_sky),
    ("CRASH", "common/images/project/crash.png", project.crash),
    ("SPACE_ENDING", "common/images/ending/space.png", project.space_ending),
    ("ELECTION_ENDING", "common/images/ending/election.png", project.election_ending),
    # front end
    ("TITLE_BG", "common/images/title/background.png", front.title_background),
    (None, "common/images/logo.png", front.logo),
    (None, "common/images/app_icon.png", front.app_icon),  # the phone app's launcher icon
]

# Pictures with words: one per language, in <language>/images/.
SIGN_DRAWERS = {
    "READY": ("ready.png", signs.ready, "ready"),
    "START": ("start.png", signs.start, "start"),
    "PREGNANCY_SUCCESS": ("pregnancy_success.png", signs.pregnancy_success, "pregnancy_success"),
    "PREGNANCY_FAILED": ("pregnancy_failed.png", signs.pregnancy_failed, "pregnancy_failed"),
    "PROPOSE_SUCCESS": ("success.png", signs.success, "success"),
    "PROPOSE_FAILED": ("failed.png", signs.failed, "failed"),
    "TRIAL_WIN": ("trial_win.png", signs.trial_win, "trial_win"),
    "TRIAL_LOSE": ("trial_lose.png", signs.trial_lose, "trial_lose"),
}


def local_entries(lang):
    out = [("TITLE", "title.png", lambda: front.title(lang)),
           ("TUTORIAL", "tutorial.png", lambda: front.tutorial(lang)),
           ("STAFF", "staff.png", lambda: front.credits(lang))]
    for key, (name, draw, word) in SIGN_DRAWERS.items():
        out.append((key, name, lambda d=draw, w=word: d(lang, SIGNS[w][lang])))
    for name in BUTTONS:
        out.append((f"{name.upper()}_BUTTON", f"button/{name}.png", lambda n=name: front.main_button(lang, n)))
    return [(key, f"{lang}/images/{name}", draw) for key, name, draw in out]


def common_rows():
    rows = [(key, p) for key, p, _, _ in NUMBERED]
    rows += [(key, p) for key, p, _ in COMMON if key]
    return rows


def local_rows(lang):
    return [(key, p) for key, p, _ in local_entries(lang)]


def pictures():
    """Every fixed picture (not the table ones): path -> drawer."""
    out = {}
    for _, pattern, numbers, draw in NUMBERED:
        for n in numbers:
            out[pattern.replace("#", str(n), 1)] = (lambda d=draw, k=n: d(k))
    for _, p, draw in COMMON:
        out[p] = draw
    for lang in LANGUAGES:
        for _, p, draw in local_entries(lang):
            out[p] = draw
    return out
