# Writes assets/templates/ui/ShopScreen.json: the shop screen (tabs of slots in a scroll list, the
# battle deck, the selection panel, the tour overlay, the bottom bar). The menu canvas nests it.
# Run from the repository root: python3 scripts/make_shop_screen.py
# Interface space runs down the screen: anchor y 0 is the top edge, 1 the bottom.
import json

DARK = "#1E2A3A"; SLOT = "#2C3B52"; GREEN = "#3FBF5F"; ORANGE = "#FF9F1C"; BLUE = "#3A86FF"
WHITE = "#FFFFFF"; INK = "#22303F"; GOLD = "#FFC83D"; SHADE = "#0B1220"

TABS = 7          # one more than the most rarities a shop uses, for the coming-soon tab
SLOTS = 6         # the largest slot count of any tab
SLOT_SIZE = 300
DECK_SLOT = 210

def col(c, a=None):
    if a is None: return c
    return [round(int(c[i:i+2], 16) / 255, 3) for i in (1, 3, 5)] + [a]
def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}
def at(x, y, w, h): return rect((x, y), (x, y), (0, 0), (w, h))
STRETCH = rect((0, 0), (1, 1))
def image(sprite, color=WHITE, sliced=False, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite: c["sprite"] = sprite
    if sliced: c["imageType"] = "Sliced"
    return c
def text(t, size, color=WHITE, align="MiddleCenter", outline=None, bold=True):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
         "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False}
    if outline: c["outlineColor"] = outline; c["outlineWidth"] = 3
    return c
def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if children: n["children"] = children
    if not active: n["active"] = False
    return n
def band(name, children, active=True):  # the bottom strip of a slot
    return node(name, [rect((0, 0.72), (1, 1))], children, active)

def slot(tab, i):
    return node("Tab %d Slot %d" % (tab, i),
                [rect((0.5, 0), (0.5, 0), (0, 0), (SLOT_SIZE, SLOT_SIZE), (0.5, 0)), image("UI/RoundedRect", SLOT, True, True),
                 {"type": "ExtendedButton"}, {"type": "ShopItem"}], [
        node("Root", [STRETCH], [
            node("Unlocked Root", [STRETCH], [
                node("Preview", [rect((0.1, 0.1), (0.9, 0.9)), image(None)]),
                node("Name Text", [rect((0.04, 0.02), (0.96, 0.22)), dict(text("", 34, WHITE, outline=INK), wrap=False, bestFit=True,
                                                                     bestFitMinSize=18, bestFitMaxSize=34)]),
                node("Fade", [STRETCH, image("UI/RoundedRect", col(SHADE, 0.55), True)]),
                node("Locked BG", [rect((0, 0.72), (1, 1)), image("UI/RoundedRect", col(SHADE, 0.85), True)]),
                band("Ads Root", [node("Ads Icon", [rect((0.08, 0.15), (0.3, 0.85)), image("Icon/Play", GREEN)]),
                                  node("Ads Label", [rect((0.3, 0), (1, 1)), text("VIDEO", 44, WHITE)])]),
                band("Money Root", [node("Coin Icon", [rect((0.08, 0.15), (0.3, 0.85)), image("Icon/Coin", GOLD)]),
                                    node("Price Text", [rect((0.3, 0), (1, 1)), text("0", 48, WHITE, outline=INK)])]),
                band("Locked Button Root", [node("Lock Icon", [rect((0.06, 0.15), (0.26, 0.85)), image("Icon/Lock", WHITE)]),
                                            node("Level Text", [rect((0.26, 0), (1, 1)), text("Level 1", 40, WHITE)])]),
                node("Frame Selected", [STRETCH, image("UI/PanelOutline", GREEN, True)]),
            ]),
            node("Locked Root", [STRETCH], active=False),
            node("Coming Soon Root", [STRETCH], [
                node("Soon Mark", [rect((0, 0.1), (1, 0.7)), text("?", 150, col(WHITE, 0.5))]),
                node("Soon Label", [rect((0, 0.7), (1, 0.95)), text("SOON", 40, col(WHITE, 0.6))])]),
        ])])

def tab(i):
    return node("Tab %d" % i, [rect((0.5, 0), (0.5, 0), (0, 0), (1000, 420), (0.5, 0)), {"type": "ShopTab"}], [
        node("Label", [rect((0, 0), (1, 0), (40, 0), (-80, 90), (0.5, 0)), text("", 56, WHITE, "MiddleLeft", outline=INK)]),
        node("Unlocked Counter Root", [rect((1, 0), (1, 0), (-40, 0), (240, 90), (1, 0))], [
            node("Unlocked Counter", [STRETCH, text("0/0", 48, GOLD, "MiddleRight")])]),
        node("Coming Soon Counter Root", [rect((1, 0), (1, 0), (-40, 0), (240, 90), (1, 0))], [
            node("Coming Soon Counter", [STRETCH, text("SOON", 44, col(WHITE, 0.6), "MiddleRight")])]),
        node("Grid", [rect((0.5, 0), (0.5, 0), (0, 110), (1000, 0), (0.5, 0))], [slot(i, j) for j in range(SLOTS)]),
    ], active=False)

def deck_slot(i):
    row, column = divmod(i, 4)
    x = -3 * (DECK_SLOT + 24) / 2 + column * (DECK_SLOT + 24)
    return node("Deck Slot %d" % i, [rect((0.5, 0), (0.5, 0), (x, 100 + row * (DECK_SLOT + 24)), (DECK_SLOT, DECK_SLOT), (0.5, 0)),
                                     image("UI/RoundedRect", SLOT, True, True), {"type": "ExtendedButton"}, {"type": "DeckItem"}], [
        node("Wiggle", [STRETCH, {"type": "Rotator", "Duration": 0.12, "LoopCount": -1, "LoopType": "Yoyo", "Ease": "InOutSine",
                                  "FinalLocalRotation": [0, 0, 7]}], [
            node("Preview", [rect((0.12, 0.12), (0.88, 0.88)), image(None)])])])

deck = node("Battle Deck", [rect((0.5, 0), (0.5, 0), (0, 0), (1000, 580), (0.5, 0)), image("UI/RoundedRect", col(SHADE, 0.35), True),
                            {"type": "ShopDeck"}], [
    node("Deck Title", [rect((0, 0), (1, 0), (40, 0), (-80, 90), (0.5, 0)), text("BATTLE DECK", 56, WHITE, "MiddleLeft", outline=INK)])]
    + [deck_slot(i) for i in range(8)])

scroll = node("Scroll View", [rect((0, 0), (1, 1), (0, 10), (0, -460)), image("UI/White", col(SHADE, 0.0), raycast=True),
                              {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                               "vertical": True, "movementType": "Elastic", "inertia": True, "decelerationRate": 0.135}], [
    node("Viewport", [STRETCH, {"type": "RectMask"}], [
        node("Content", [rect((0.5, 0), (0.5, 0), (0, 0), (1000, 0), (0.5, 0)),
                         {"type": "VerticalLayoutGroup", "spacing": 30, "padding": [0, 20, 0, 60], "childAlignment": "UpperCenter",
                          "controlChildWidth": False, "controlChildHeight": False, "fitContent": True},
                         {"type": "ShopTabController"}], [deck] + [tab(i) for i in range(TABS)])])])

def preview_panel():
    return node("Shop Selection", [at(0.5, 0.6, 760, 380), image("UI/RoundedRect", "#34465F", True, True), {"type": "ShopSelection"}], [
        node("Selection Title", [rect((0, 0), (1, 0), (0, 20), (0, 80), (0.5, 0)), text("TAP A DECK SLOT", 50, WHITE, outline=INK)]),
        node("Selected Weapon", [at(0.5, 0.6, 220, 220), image("UI/RoundedRect", SLOT, True), {"type": "SelectionItem"}], [
            node("Preview", [rect((0.1, 0.1), (0.9, 0.9)), image(None)])]),
        node("Selection Close Button", [rect((1, 0), (1, 0), (20, -20), (110, 110), (1, 0)), image("UI/Circle", "#E5484D", raycast=True),
                                        {"type": "ExtendedButton"}, {"type": "SelectionCloseButton"}], [
            node("Icon", [rect((0.2, 0.2), (0.8, 0.8)), image("Icon/Close", WHITE)])])], active=False)

def bar_button(name, component, label, x, extra=None):
    comp = {"type": component}
    if extra: comp.update(extra)
    return node(name, [rect((x, 0.5), (x, 0.5), (0, 0), (300, 150)), image("UI/White", col(WHITE, 0.0), raycast=True),
                       {"type": "ExtendedButton", "m_ScalerTransform": "ButtonImage"}, comp], [
        node("Highlight", [rect((0, 0), (1, 1), (0, 0), (10, 10)), image("UI/RoundedRect", col(GOLD, 0.9), True)], active=False),
        node("ButtonImage", [STRETCH, image("UI/Button", ORANGE, True)], [
            node("Label", [STRETCH, text(label, 48, WHITE, outline="#8A4D00")])]),
        node("Notification", [rect((1, 0), (1, 0), (-10, 10), (50, 50)), image("UI/Circle", "#E5484D")], active=False)])

bar = node("Bottom Bar", [rect((0, 1), (1, 1), (0, 0), (0, 220), (0.5, 1)), image("UI/White", col(SHADE, 0.9), raycast=True)], [
    bar_button("Shop Weapons Button", "OpenShopButton", "WEAPONS", 0.2, {"m_ShopType": "Weapon"}),
    bar_button("Shop Home Button", "CloseShopButton", "HOME", 0.5),
    bar_button("Shop Skins Button", "OpenShopButton", "SKINS", 0.8, {"m_ShopType": "Skin"})])

def hint(name, words, x, y):
    return node(name, [at(x, y, 980, 130), image("UI/RoundedRect", col(INK, 0.92), True)], [
        node(name + " Text", [STRETCH, text(words, 44, WHITE)])], active=False)

STAGES = [("Stage_1", "Hint Pick"), ("Stage_2", "Hint Deck"), ("Stage_3", "Hint Close")]
tour = {"type": "TutorialController_v2", "m_TutorialStageDatas": [
    {"TutorialType": kind, "StageTabs": [],
     "TutorialStagesDatas": [{"Stage": s, "StageImages": [n], "StageObjects": [n]} for s, n in STAGES]}
    for kind in ("Hammer", "RPG")]}
overlay = node("Tutorial", [STRETCH, tour], [
    hint("Hint Pick", "Tap a weapon you own to pick it", 0.5, 0.835),
    hint("Hint Deck", "Now tap a deck slot to take it along", 0.5, 0.835),
    hint("Hint Close", "Close the shop and fight with it", 0.5, 0.18)], active=False)

# The skin shop's random-cash button: a video pays 50 to 100 coins, flown to the counter.
cash = node("Cash Button", [rect((0, 0), (0, 0), (40, 50), (300, 130), (0, 0)), image("UI/Button", GREEN, True, True),
                            {"type": "CanvasGroup"}, {"type": "ExtendedButton_RV"},
                            {"type": "CollectableSender", "m_CollectableType": "Coin", "m_AnimType": "Level_Complete_No_Thanks"},
                            {"type": "RandomCashButton", "m_MinRewardNumber": 50, "m_MaxRewardNumber": 100}], [
    node("Video Icon", [rect((0, 0.5), (0, 0.5), (55, 0), (60, 60)), image("Icon/Play")]),
    node("Range Text", [rect((0, 0), (1, 1), (40, 0), (-90, -20)), text("50-100$", 44, WHITE, outline=INK)])])

screen = node("Screen_Shop", [STRETCH, {"type": "Screen_Shop"}], [
    node("Canvas Group", [STRETCH, {"type": "CanvasGroup"}], [
        node("Backdrop", [STRETCH, image("UI/White", DARK, raycast=True)]),
        node("Title", [rect((0, 0), (1, 0), (0, 40), (0, 140), (0.5, 0)), text("SHOP", 96, WHITE, outline=INK)]),
        # Below the coin counter, which stays on top of every screen at the top right.
        node("Close Button", [rect((1, 0), (1, 0), (-40, 150), (110, 110), (1, 0)), image("UI/Circle", "#E5484D", raycast=True),
                              {"type": "ExtendedButton"}], [node("Icon", [rect((0.2, 0.2), (0.8, 0.8)), image("Icon/Close", WHITE)])]),
        node("Selection Button", [rect((0, 0), (1, 0), (0, 190), (0, 60), (0.5, 0)), text("CHOOSE A DECK SLOT FOR IT", 40, GOLD)],
             active=False),
        cash,
        scroll,
        preview_panel(),
        bar,
        overlay])], active=False)
screen["#"] = "The shop screen, nested in the menu canvas; generated by scripts/make_shop_screen.py."
def dump(n, depth=0):
    # One object a line, its children indented below it: compact, and a change reads as a line.
    pad = "  " * depth
    head = {k: v for k, v in n.items() if k != "children"}
    if "children" not in n: return pad + json.dumps(head)
    kids = ",\n".join(dump(c, depth + 1) for c in n["children"])
    return pad + json.dumps(head)[:-1] + ', "children": [\n' + kids + "\n" + pad + "]}"
open("assets/templates/ui/ShopScreen.json", "w").write(dump(screen) + "\n")
