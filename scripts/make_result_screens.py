# Writes the templates of the game loop after a duel: the four result screens (ResultScreens.json,
# placed on the menu canvas), the coin counter canvas with the collectable manager
# (CollectablesCanvas.json), the two pooled coin icons (CollectableUI.json, CoinUI.json) and the
# pooled earn message (CollectableEarnMessage.json).
# Run from the repository root: python3 scripts/make_result_screens.py
import json

DARK = "#1E2A3A"; PANEL = "#F4F6FA"; GREEN = "#3FBF5F"; ORANGE = "#FF9F1C"; BLUE = "#3A86FF"; WHITE = "#FFFFFF"
INK = "#22303F"; DIM = "#0B1220B3"; GOLD = "#FFD23F"; GREY = "#8A94A6"; RED = "#E5484D"

def col(c):
    if isinstance(c, str) and len(c) == 9:
        return [round(int(c[i:i+2], 16) / 255, 3) for i in (1, 3, 5, 7)]
    return c
def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}
def at(x, y, w, h, pivot=(0.5, 0.5)):
    return rect((x, y), (x, y), (0, 0), (w, h), pivot)
STRETCH = rect((0, 0), (1, 1))
def image(sprite, color=WHITE, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": col(color), "raycastTarget": raycast}
    if sliced: c["imageType"] = "Sliced"
    c.update(extra)
    return c
def text(t, size, color=WHITE, bold=True, align="MiddleCenter", outline=INK):
    c = {"type": "Text", "text": t, "fontSize": size, "color": col(color), "alignment": align,
         "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False, "wrap": False,
         "bestFit": True, "bestFitMinSize": max(12, size // 2), "bestFitMaxSize": size}
    if outline: c["outlineColor"] = outline; c["outlineWidth"] = 3
    return c
def node(name, comps, children=None, active=True, **extra):
    n = {"name": name, "components": comps}
    n.update(extra)
    if children: n["children"] = children
    if not active: n["active"] = False
    return n
def label(name, r, t, size, color=WHITE, outline=INK):
    return node(name, [r, text(t, size, color, outline=outline)])
def coin_label(textname, iconname, t, size, w):
    # An amount followed by a coin, centred in its parent.
    return [label(textname, rect((0, 0), (1, 1), (-size * 0.45, 0), (-size, 0)), t, size, WHITE),
            node(iconname, [rect((1, 0.5), (1, 0.5), (-size * 0.55, 0), (size, size)), image("Icon/Coin")])]
def screen(cls, children, extra=None):
    inner = [node("Backdrop", [STRETCH, image("UI/White", DIM, raycast=True)])] + children
    return node(cls, [STRETCH, dict({"type": cls, "m_HideOnReset": True}, **(extra or {}))],
                [node("Canvas Group", [STRETCH, {"type": "CanvasGroup"}], inner)], active=False)
def fade_button(name, y, caption, sender=None, active=True, keep=False):
    comps = [at(0.5, y, 620, 110), image("UI/White", "#00000000", raycast=True), {"type": "CanvasGroup"},
             {"type": "ExtendedButton_FadeAnim", "ResetOnDisable": not keep}]
    if sender: comps.append(sender)
    kids = coin_label("Coin Text", "Coin Icon", caption, 54, 620) if sender else [label("Label", STRETCH, caption, 54, GREY)]
    return node(name, comps, kids, active=active)
def rv_button(name, r, caption, color=GREEN, extra=None, children=None, active=True, keep=False):
    comps = [r, image("UI/Button", color, sliced=True, raycast=True), {"type": "CanvasGroup"},
             {"type": "ExtendedButton_RV", "ResetOnDisable": not keep}] + (extra or [])
    kids = (children or [label("Label", rect((0, 0), (1, 1), (40, 0), (-80, 0)), caption, 60)]) + [
        node("Video Icon", [rect((0, 0.5), (0, 0.5), (70, 0), (80, 80)), image("Icon/Play")])]
    return node(name, comps, kids, active=active)

# Needle sectors: boundaries in degrees, descending; entry k + 1 is the multiplier between k and k + 1.
ANGLES = [60, 36, 12, -12, -36, -60]
VALUES = [0, 2, 3, 5, 3, 2]
def claim_group(y, claim_anim):
    # Sector labels on an arc around the needle's pivot, the bar's bottom centre.
    bar = node("Multiplier Bar", [rect((0.5, 0), (0.5, 0), (0, 0), (760, 290), (0.5, 0)), image("UI/RoundedRect", DARK, sliced=True)], [
        node("Sectors", [at(0.5, 1.0, 10, 10)], [node("Pivot %d" % k, [at(0.5, 0.5, 0, 0)], [
            node("Sector", [rect((0.5, 0.5), (0.5, 0.5), (0, -215), (100, 64))],
                 [label("Label", STRETCH, "x%d" % VALUES[k + 1], 44, GOLD if VALUES[k + 1] == 5 else WHITE)])],
            rotation=[0, 0, (ANGLES[k] + ANGLES[k + 1]) / 2]) for k in range(len(ANGLES) - 1)]),
        node("Reward Arrow", [at(0.5, 1.0, 16, 180, pivot=(0.5, 1.0)), image("UI/Pill", RED),
                              {"type": "Rotator", "IsLocal": True, "FinalLocalRotation": [0, 0, 120], "LoopCount": -1,
                               "LoopType": "Yoyo", "UpdateType": "Normal"}], rotation=[0, 0, -60])])
    claim_sender = {"type": "CollectableSender", "m_CollectableType": "Coin", "m_AnimType": claim_anim, "m_IsUseTextFormat": True}
    legacy_sender = {"type": "CoinSender", "m_CoinSenderType": "LevelComplete_Claim"}
    button = rv_button("Claim Button", at(0.5, 1.0, 620, 150, pivot=(0.5, 1.0)), "", extra=[claim_sender, legacy_sender],
                       children=[node("Coin Group Reward", [rect((0, 0), (1, 1), (40, 0), (-120, 0))],
                                      coin_label("Coin Text", "Coin Icon", "{0}", 70, 460))])
    return node("Claim RV Button", [at(0.5, y, 760, 460), {"type": "Button_ClaimMoney_RV_1",
                                                           "m_MultiplierAngles": ANGLES, "m_MultiplierValues": VALUES}],
                [bar, button])
def no_thanks(amount_anim):
    return fade_button("No Thanks Button", 0.8, "{0}$ is enough",
                       sender={"type": "CollectableSender", "m_CollectableType": "Coin", "m_AnimType": amount_anim})

def reward_screen():
    item = lambda name, color, **extra: node(name, [at(0.5, 0.5, 300, 300), image("Weapon/Knife", color, preserveAspect=True, **extra)])
    progress = node("Skin Fill Progress Root", [at(0.5, 0.35, 400, 400), image("UI/RoundedRect", "#FFFFFF1A", sliced=True)], [
        item("Reward Skin Silhouette", "#000000B3"),
        item("Reward Skin Fill", WHITE, imageType="Filled", fillMethod="Vertical", fillAmount=0),
        label("Fill Progression Text", at(0.5, 0.9, 380, 70), "0%", 56, WHITE)])
    complete = node("Skin Fill Complete Root", [at(0.5, 0.35, 400, 400)], [
        node("Unlock Skin Particles", [at(0.5, 0.5, 560, 560), image("UI/Glow", GOLD)]),
        node("Unlock Skin Particles Idle", [at(0.5, 0.5, 440, 440), image("UI/Glow", "#FFFFFF80")]),
        item("Reward Skin Silhouette Complete", WHITE),
        item("Reward Skin Fill Complete", WHITE, imageType="Filled", fillMethod="Vertical", fillAmount=1),
        node("Reward Coins", [at(0.5, 1.05, 400, 90), {"type": "CollectableSender", "m_CollectableType": "Coin",
                                                       "m_IsUseTextFormat": True}],
             coin_label("Coin Text", "Coin Icon", "+{0}", 60, 400))], active=False)
    cash = node("Cash Root", [at(0.5, 0.35, 400, 400)], [
        node("Cash Glow", [at(0.5, 0.5, 460, 460), image("UI/Glow", GOLD)]),
        node("Cash Icon", [at(0.5, 0.5, 260, 260), image("Icon/Coin")])], active=False)
    return screen("Screen_LevelCompletedReward", [
        label("Title Level", at(0.5, 0.12, 900, 120), "LEVEL 1", 96, WHITE),
        label("Title Complete", at(0.5, 0.19, 900, 90), "COMPLETED!", 72, GOLD),
        label("Title New Skin", at(0.5, 0.25, 900, 80), "NEW ITEM UNLOCKED!", 56, GREEN),
        progress, complete, cash,
        claim_group(0.595, "Level_Complete_Claim"),
        no_thanks("Level_Complete_No_Thanks"),
        rv_button("Get Skin Button", at(0.5, 0.66, 620, 150), "GET IT", active=False, keep=True),
        fade_button("Lose Skin Button", 0.8, "Lose it", active=False, keep=True)], {"m_FillDuration": 1.0})

def completed_screen():
    return screen("Screen_LevelCompleted", [
        label("Level ID", at(0.5, 0.14, 900, 120), "LEVEL 1", 96, WHITE),
        label("Title", at(0.5, 0.22, 900, 90), "COMPLETED!", 72, GOLD),
        node("Cash Icon", [at(0.5, 0.38, 260, 260), image("Icon/Coin")]),
        claim_group(0.595, "Level_Complete_Claim"),
        no_thanks("Level_Complete_No_Thanks")])

def revive_screen():
    return screen("Screen_LevelFailedwithRevive", [
        label("Level ID", at(0.5, 0.14, 900, 120), "LEVEL 1", 96, WHITE),
        label("Title", at(0.5, 0.22, 900, 90), "REVIVE?", 72, ORANGE),
        node("RV Circle Back", [at(0.5, 0.42, 420, 420), image("UI/Ring", "#FFFFFF33")]),
        node("RV Circle", [at(0.5, 0.42, 420, 420), image("UI/Ring", GREEN, imageType="Filled", fillMethod="Radial360", fillAmount=1)]),
        label("Revive Time", at(0.5, 0.42, 300, 200), "10", 150, WHITE),
        rv_button("Revive Button", at(0.5, 0.66, 620, 150), "REVIVE"),
        fade_button("No Thanks Button", 0.8, "No thanks")])

def failed_screen():
    return screen("Screen_LevelFailed", [
        label("Level ID", at(0.5, 0.14, 900, 120), "LEVEL 1", 96, WHITE),
        label("Title", at(0.5, 0.24, 900, 100), "YOU LOST", 84, RED),
        node("Tap To Restart", [STRETCH, image("UI/White", "#00000000", raycast=True), {"type": "ExtendedButton", "CanDoScaleAnim": False}], [
            label("Label", at(0.5, 0.7, 900, 100), "TAP TO RESTART", 64, WHITE)])])

result_screens = {"#": "The result screens of a decided duel, on the menu canvas. Written by scripts/make_result_screens.py.",
                  "name": "ResultScreens", "components": [STRETCH],
                  "children": [reward_screen(), completed_screen(), revive_screen(), failed_screen()]}

counter = node("Coin Counter", [rect((1, 0), (1, 0), (-40, 40), (300, 100), (1, 0)), image("UI/Pill", "#1E2A3ACC", sliced=True),
                                {"type": "CollectableUpdater", "m_CollectableType": "Coin"}], [
    node("Collectable Icon", [rect((0, 0.5), (0, 0.5), (50, 0), (84, 84))], [node("Collectable Move Target", [at(0.5, 0.5, 84, 84)]),
                                                                           node("Image", [STRETCH, image("Icon/Coin")])]),
    label("Collectable Text", rect((0, 0), (1, 1), (45, 0), (-110, 0)), "0", 56, WHITE)])
collectables = {"#": "The coin counter above every screen, and the collectable manager that finds it. Written by scripts/make_result_screens.py.",
                "name": "CollectablesCanvas",
                "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20},
                               {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                               {"type": "CollectableManager", "m_IsOverrideCollectableParent": True, "m_DefaultCollectableParent": "CollectablesCanvas"}],
                "children": [counter, node("Collectable Sender", [at(0, 0, 80, 80), {"type": "UniversalCollectableSender"}])]}

def icon_template(name, component):
    return {"#": "A pooled coin icon. Written by scripts/make_result_screens.py.", "name": name,
            "components": [at(0.5, 0.5, 80, 80), image("Icon/Coin"), {"type": component}]}

earn_message = {"#": "A pooled \"+amount\" message. Written by scripts/make_result_screens.py.", "name": "CollectableEarnMessage",
                "components": [at(0, 0, 320, 100), {"type": "CollectableEarnMessage"}],
                "children": [node("Canvas Group", [STRETCH, {"type": "CanvasGroup"}], [
                    node("Panel", [STRETCH, image("UI/Pill", "#1E2A3ACC", sliced=True)]),
                    label("Text", rect((0, 0), (1, 1), (-30, 0), (-80, 0)), "+{0}", 56, GOLD),
                    node("Icon", [rect((1, 0.5), (1, 0.5), (-45, 0), (70, 70)), image("Icon/Coin")])])]}

def write(path, data):
    open(path, "w").write(json.dumps(data, indent=1) + "\n")
write("assets/templates/ui/ResultScreens.json", result_screens)
write("assets/templates/ui/CollectablesCanvas.json", collectables)
write("assets/templates/ui/CollectableUI.json", icon_template("CollectableUI", "CollectableUI"))
write("assets/templates/ui/CoinUI.json", icon_template("CoinUI", "EarnCoinUI"))
write("assets/templates/ui/CollectableEarnMessage.json", earn_message)
