# Writes assets/templates/ui/MenuCanvas.json: the welcome, settings and consent screens.
# Run from the repository root: python3 scripts/make_menu_canvas.py
import json
# Palette shared by the menu screens.
DARK = "#1E2A3A"; PANEL = "#F4F6FA"; GREEN = "#3FBF5F"; ORANGE = "#FF9F1C"; BLUE = "#3A86FF"; WHITE = "#FFFFFF"; INK = "#22303F"; DIM = "#0B1220B3"

def col(c):
    if isinstance(c, str) and len(c) == 9:
        return [round(int(c[i:i+2], 16) / 255, 3) for i in (1, 3, 5, 7)]
    return c
def rect(amin, amax, pos=(0,0), size=(0,0), pivot=(0.5,0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}
def at(x, y, w, h):  # centred at a point given as fractions of the parent
    return rect((x, y), (x, y), (0, 0), (w, h))
STRETCH = rect((0, 0), (1, 1))
def image(sprite, color=WHITE, sliced=False, raycast=True):
    c = {"type": "Image", "sprite": sprite, "color": col(color), "raycastTarget": raycast}
    if sliced: c["imageType"] = "Sliced"
    if sprite is None: del c["sprite"]
    return c
def text(t, size, color=WHITE, bold=True, align="MiddleCenter", outline=None):
    c = {"type": "Text", "text": t, "fontSize": size, "color": col(color), "alignment": align,
         "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False}
    if outline: c["outlineColor"] = outline; c["outlineWidth"] = 3
    return c
def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if children: n["children"] = children
    if not active: n["active"] = False
    return n
def label(name, t, size, color=WHITE, outline=None):
    return node(name, [STRETCH, text(t, size, color, outline=outline)])
def button(name, r, sprite, color, children, extra=None):
    comps = [r, image(sprite, color, sliced=bool(sprite) and sprite.startswith("UI/")), {"type": "ExtendedButton"}]
    return node(name, comps + (extra or []), children)
def icon_button(name, r, icon, color=BLUE):
    return button(name, r, "UI/Circle", color, [node("Icon", [rect((0.2,0.2),(0.8,0.8)), image(icon, WHITE, raycast=False)])])
def screen(cls, children, hide=True, backdrop=True):
    inner = ([node("Backdrop", [STRETCH, image("UI/White", DIM)])] if backdrop else []) + children
    return node(cls, [STRETCH, {"type": cls, "m_HideOnReset": hide}],
                [node("Canvas Group", [STRETCH, {"type": "CanvasGroup"}], inner)], active=False)
def panel(children, w=900, h=1000, y=0.5):
    return node("Panel", [at(0.5, y, w, h), image("UI/RoundedRect", PANEL, sliced=True)], children)

# One panel per match-making flag, each naming its own flag, in the configuration's order.
FLAG_COUNT = len(json.load(open("assets/config/GameConfig.json"))["GamePlay"]["MatchMakingParameters"]["Flags"])
flag_list = node("Flags", [at(0.5, 1.0, 840, 160), image("UI/RoundedRect", DARK, sliced=True),
                               {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True, "vertical": False},
                               {"type": "ScrollSnap"},
                               {"type": "ScaleAnimation",
                                "m_ScaleInAniamtion": {"m_Steps": [{"Scale": [1.1, 1.1, 1], "Time": 0.15, "Ease": "OutQuad"}, {"Scale": [1, 1, 1], "Time": 0.1, "Ease": "InQuad"}]},
                                "m_ScaleOutAnimation": {"m_Steps": [{"Scale": [0, 0, 1], "Time": 0.15, "Ease": "InBack"}]}}],
                 [node("Viewport", [rect((0,0),(1,1),(0,0),(-24,-24)), {"type": "RectMask"}],
                       [node("Content", [rect((0,0.5),(0,0.5),(0,0),(0,130),(0,0.5)),
                                         {"type": "HorizontalLayoutGroup", "spacing": 20, "padding": [345, 0, 345, 0], "childAlignment": "MiddleLeft",
                                          "controlChildWidth": False, "controlChildHeight": False, "fitContent": True}],
                             [node("Flag %d" % i, [at(0, 0.5, 150, 100), image(None, WHITE, raycast=False), {"type": "Flag", "m_FlagIndex": i}]) for i in range(FLAG_COUNT)])])])
flag_list["scale"] = [0, 0, 1]

player_info = node("Player Info", [at(0.5, 0.30, 900, 200), image("UI/RoundedRect", "#FFFFFF26", sliced=True, raycast=False), {"type": "PlayerInfo"}], [
    node("Main Flag", [rect((0,0.5),(0,0.5),(40,0),(150,100),(0,0.5)), image("Flag/France", WHITE, raycast=False)]),
    node("Flag Button", [rect((0,0.5),(0,0.5),(30,0),(170,120),(0,0.5)), image("UI/White", "#FFFFFF00"), {"type": "ExtendedButton"}]),
    node("Name Field", [rect((0,0.5),(1,0.5),(110,0),(-280,110)), image("UI/Pill", WHITE, sliced=True), {"type": "InputField"}], [
        node("Text", [rect((0,0),(1,1),(0,0),(-60,0)), text("", 52, INK, bold=True, align="MiddleLeft")]),
        node("Placeholder", [rect((0,0),(1,1),(0,0),(-60,0)), text("Your name", 52, "#22303F66", bold=False, align="MiddleLeft")])]),
    flag_list])

welcome = screen("Screen_Welcome", [
    node("Title", [at(0.5, 0.135, 940, 200), dict(text("RAGDOLL DUEL", 120, WHITE, outline=INK), wrap=False, bestFit=True, bestFitMinSize=60, bestFitMaxSize=120)]),
    node("Subtitle", [at(0.5, 0.19, 1000, 80), text("Pick a weapon. Aim. Throw.", 48, WHITE, bold=False, outline=INK)]),
    player_info,
    button("Tap To Start Button", at(0.5, 0.78, 620, 190), "UI/Button", GREEN,
           [node("Label", [STRETCH, text("PLAY", 96, WHITE, outline="#1F6E33")])]),
    node("SettingsButton", [rect((1,0),(1,0),(-40,60),(140,140),(1,0)), {"type": "SettingsButton"}],
         [icon_button("Settings Cog", STRETCH, "Icon/Cog")]),
    node("VibrationButton", [rect((1,0),(1,0),(-40,60),(140,140),(1,0)), {"type": "VibrationButton"}],
         [button("Vibration Switch", STRETCH, "UI/Circle", BLUE, [node("Toggle", [STRETCH, {"type": "ImageToggle"}], [
             node("On", [rect((0.2,0.2),(0.8,0.8)), image("Icon/Vibration", WHITE, raycast=False)]),
             node("Off", [rect((0.2,0.2),(0.8,0.8)), image("Icon/Vibration", "#FFFFFF59", raycast=False)])])])]),
    node("Shop Panel", [at(0.5, 0.91, 900, 150)], [
        button("Weapons Shop Button", rect((0,0.5),(0,0.5),(0,0),(430,140),(0,0.5)), "UI/Button", ORANGE,
               [node("Label", [STRETCH, text("WEAPONS", 56, WHITE, outline="#8A4D00")])], [{"type": "ShopOpenButton", "ItemType": "Weapon"}]),
        button("Skins Shop Button", rect((1,0.5),(1,0.5),(0,0),(430,140),(1,0.5)), "UI/Button", ORANGE,
               [node("Label", [STRETCH, text("SKINS", 56, WHITE, outline="#8A4D00")])], [{"type": "ShopOpenButton", "ItemType": "Skin"}])]),
], hide=False, backdrop=False)

def switch_row(title):
    return node("Vibration Toggle", [at(0.5, 0.45, 760, 170), {"type": "ToggleButton2"}], [
        node("Title", [rect((0,0),(0.6,1)), text(title, 60, INK, align="MiddleLeft")]),
        button("Switch", rect((1,0.5),(1,0.5),(0,0),(220,110),(1,0.5)), "UI/Pill", "#D5DBE5", [node("Toggle", [STRETCH, {"type": "ImageToggle"}], [
            node("On", [rect((0,0),(1,1)), image("UI/Pill", GREEN, sliced=True, raycast=False)], [node("Knob", [rect((1,0.5),(1,0.5),(-10,0),(90,90),(1,0.5)), image("UI/Circle", WHITE, raycast=False)])]),
            node("Off", [rect((0,0),(1,1)), image("UI/Pill", "#AEB6C2", sliced=True, raycast=False)], [node("Knob", [rect((0,0.5),(0,0.5),(10,0),(90,90),(0,0.5)), image("UI/Circle", WHITE, raycast=False)])])])])])

settings = screen("Screen_Settings", [panel([
    node("Title", [at(0.5, 0.15, 800, 120), text("SETTINGS", 80, INK)]),
    switch_row("VIBRATION"),
    icon_button("CloseButton", rect((1,0),(1,0),(30,-30),(130,130),(1,0)), "Icon/Close", "#E5484D"),
], h=700)])

# The consent texts come from the configuration: each shrinks to fit its box rather than lose a line.
def fitted(c, smallest):
    return dict(c, bestFit=True, bestFitMinSize=smallest, bestFitMaxSize=c["fontSize"])

def link(name, textname, t, y):
    return node(name, [at(0.5, y, 700, 110), image("UI/White", "#FFFFFF00"), {"type": "ExtendedButton", "CanDoScaleAnim": False}],
                [node(textname, [STRETCH, fitted(text(t, 54, BLUE), 32)])])

gdpr = screen("Screen_GDPR", [panel([
    # Two lines of the title at full size.
    node("Title", [at(0.5, 0.14, 820, 190), fitted(text("", 72, INK), 40)]),
    node("Body", [at(0.5, 0.30, 800, 140), text("Please review how we use your data to show ads.", 44, "#4A5868", bold=False)]),
    link("TermsOfServiceButton", "TermsOfService", "", 0.46),
    link("PrivacyPolicyButton", "PrivacyPolicy", "", 0.58),
    node("AgreeCondition", [at(0.5, 0.72, 820, 100), fitted(text("", 42, "#4A5868", bold=False), 28)]),
    button("AcceptButton", at(0.5, 0.87, 560, 160), "UI/Button", GREEN, [node("Accept", [STRETCH, fitted(text("", 72, WHITE, outline="#1F6E33"), 40)])]),
], h=1100)])

menu = {
  "#": "The menu canvas: full-screen screens laid out for a 1080 by 1920 portrait screen, registered by the registry at its root.",
  "name": "MenuCanvas",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "sortingOrder": 10},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
    {"type": "DynamicCanvasScaler"},
    {"type": "MenuScreensRefs"}],
  # The result screens and the shop screen have their own templates (scripts/make_result_screens.py,
  # scripts/make_shop_screen.py).
  "children": [welcome, {"template": "ResultScreens"}, settings, gdpr, {"template": "Screen_Shop"}]}
open("assets/templates/ui/MenuCanvas.json", "w").write(json.dumps(menu, indent=1) + "\n")
