#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""QUILMO as a blind operator meets it: the real program on a virtual X display with the
accessibility bus, driven by xdotool and a rigctld client, read through AT-SPI as a screen reader
reads it, and heard through Orca's own speech log.

    screen_reader_session_test.py PROGRAM CASE...

PROGRAM is the built quilmo, with its help beside it; each CASE is a test class below. The script
runs itself in a session bus of its own (dbus-run-session), to which the accessibility bus
belongs. It exits with 77 when every test was skipped for a missing tool.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:  # scripts/setup.sh --tests installs python3-pyatspi
    pyatspi = None

PROGRAM = None

# What a person finds on each page: the controls that take the focus, by the names a screen
# reader says, and the caption tied to each field that has one.
PAGES = {
    "DDS-Control": {
        "Freq 1": "Freq 1", "Freq 0": "Freq 0", "Swap Freq1 and Freq0": None, "Band": "Band",
        "Freq1 tuning": None, "Step size": "Step size", "Store": None,
    },
    "Configure": {
        "LPT1": "DDS connects to", "LPT2": "DDS connects to", "Keying line": "Keying line", "Quartz": "Quartz",
        "Bits": "Bits", "Divider": None, "Multiplier": None, "Divider or multiplier": None,
        "Freq1 plan sign": None, "Freq1 plan offset in kHz": None, "Freq1 plan multiplier": None,
        "Freq0 plan sign": None, "Freq0 plan offset in kHz": None, "Freq0 plan multiplier": None,
        "Chip": "Chip", "Calibrate…": None, "Configure now": None,
    },
    "Preferences": {
        "Delay for steps below 0,1 kHz": "Delay for steps below 0,1 kHz",
        "Delay for steps of 0,1 to 1 kHz": "Delay for steps of 0,1 to 1 kHz",
        "Delay for steps of 1 to 10 kHz": "Delay for steps of 1 to 10 kHz",
        "Delay for steps of 10 kHz and more": "Delay for steps of 10 kHz and more",
        "Single sweep": "Up/Down mode", "Continuous ramp": "Up/Down mode",
        "Continuous triangle": "Up/Down mode",
        "rigctld on port": None, "rigctld port": None, "Language": "Language",
    },
}
# The Tab key's round on each page, from the first control on; the tab strip closes it, and its
# Right key shows the next page.
TAB_ORDER = {
    "DDS-Control": ["Freq 1", "Freq 0", "Freq1 tuning", "Store"],
    "Configure": ["LPT1", "Keying line", "Quartz", "Bits", "Divider", "Divider or multiplier",
                  "Freq1 plan sign", "Freq1 plan offset in kHz", "Freq1 plan multiplier",
                  "Freq0 plan sign", "Freq0 plan offset in kHz", "Freq0 plan multiplier",
                  "Chip", "Calibrate…", "Configure now"],
    "Preferences": ["Delay for steps below 0,1 kHz", "Delay for steps of 0,1 to 1 kHz",
                    "Delay for steps of 1 to 10 kHz", "Delay for steps of 10 kHz and more",
                    "Single sweep", "rigctld on port", "rigctld port", "Language"],
}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def captions(accessible):
    return [relation.getTarget(0).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def presented_name(accessible):
    """The name Orca says for a control: a button's own name, else the caption tied to it, else
    its own name."""
    if accessible.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON):
        tied = [caption for caption in captions(accessible) if caption]
        if tied:
            return tied[0]
    return accessible.name


def showing_descendants(accessible):
    for child in accessible:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from showing_descendants(child)


def focusable_controls(window):
    """The controls of a window that take the focus; a box's list and edit part are the box's,
    the page tabs the strip's."""
    controls = []
    for accessible in showing_descendants(window):
        parent_role = accessible.parent.getRole() if accessible.parent else None
        if parent_role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST,
                           pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU):
            continue
        if accessible.getState().contains(pyatspi.STATE_FOCUSABLE):
            controls.append(accessible)
    return controls


class Session:
    """A virtual display with a window manager, and QUILMO started in a folder of its own, its
    rigctld server on a free port."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="quilmo-a11y-")
        self.children = []
        self.environment = dict(os.environ)
        for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "QT_QPA_PLATFORM"):
            self.environment.pop(variable, None)
        self.environment.update({
            "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "LANG": "C", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        os.makedirs(self.environment["XDG_RUNTIME_DIR"], mode=0o700)
        self.start_display()
        self.port = free_port()
        self.folder = os.path.join(self.home, "quilmo")
        os.makedirs(self.folder)
        shutil.copy(PROGRAM, os.path.join(self.folder, "quilmo"))
        shutil.copy(os.path.join(os.path.dirname(PROGRAM), "quilmo.HLP"), self.folder)
        with open(os.path.join(self.folder, "quilmo.INI"), "w") as settings:
            settings.write("[PORT]\nLPT1=sim\n[REMOTE]\nEnabled=1\nPort=%d\n" % self.port)

    def start_display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"], pass_fds=[write], env=self.environment)
        os.close(write)
        self.children.append(xvfb)
        with os.fdopen(read) as display:
            self.environment["DISPLAY"] = ":" + display.readline().strip()
        os.environ["DISPLAY"] = self.environment["DISPLAY"]
        self.spawn(["openbox"])
        time.sleep(1)

    def spawn(self, command, **options):
        child = subprocess.Popen(command, env=self.environment, **options)
        self.children.append(child)
        return child

    def start_program(self):
        # English texts and a decimal comma, whatever the machine's language; Qt reads the
        # numbers' locale by its name alone, and the speech dispatcher would refuse one the
        # machine has not generated.
        self.program = subprocess.Popen([os.path.join(self.folder, "quilmo")],
                                        env=dict(self.environment, LC_NUMERIC="de_DE.UTF-8"))
        self.children.append(self.program)
        self.window = self.wait_for(lambda: self.frame("DDS chip controller"), 30)
        window_id = self.xdo("search", "--onlyvisible", "--name", "^DDS chip controller")
        self.xdo("windowactivate", "--sync", window_id.split()[0])
        # While a screen reader listens, Qt passes each key through the accessibility bus, and
        # the first one may take longer than Qt waits: a key that does nothing goes first.
        self.key("shift")
        self.pump(2)

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(10)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def xdo(self, *arguments):
        result = subprocess.run(["xdotool", *arguments], env=self.environment, check=True,
                                capture_output=True, text=True)
        self.pump(0.3)  # the program takes each input in turn
        return result.stdout.strip()

    def key(self, *keys):
        for key in keys:
            self.xdo("key", "--clearmodifiers", key)

    def type(self, text):
        self.xdo("type", "--delay", "60", text)

    def click(self, accessible, button="1"):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdo("mousemove", str(x + width // 2), str(y + height // 2), "click", button)

    @staticmethod
    def pump(seconds):
        """Lets the events of the accessibility bus arrive for so long."""
        context = GLib.MainContext.default()
        end = time.time() + seconds
        while time.time() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait_for(self, condition, seconds=5):
        end = time.time() + seconds
        while time.time() < end:
            found = condition()
            if found:
                return found
            self.pump(0.1)
        return condition()

    @staticmethod
    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == "QUILMO":
                return application
        return None

    def frame(self, title):
        application = self.application()
        if application is None:
            return None
        for window in application:
            if window is not None and window.name.startswith(title) and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def control(self, name, window=None):
        for accessible in focusable_controls(window or self.window):
            if presented_name(accessible) == name:
                return accessible
        raise AssertionError("no control %r" % name)

    def text_of(self, name):
        return self.control(name).queryText().getText(0, -1)

    def show_page(self, page):
        tabs = [accessible for accessible in showing_descendants(self.window)
                if accessible.getRole() == pyatspi.ROLE_PAGE_TAB]
        self.click(next(tab for tab in tabs if tab.name == page))

    def client(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=5)


def ask(client, command):
    client.sendall(command.encode() + b"\n")
    return client.recv(200).decode()


class SessionTest(unittest.TestCase):
    def setUp(self):
        if pyatspi is None:
            self.skipTest("python3-pyatspi is not installed (scripts/setup.sh --tests installs it)")
        for tool in ("Xvfb", "openbox", "xdotool"):
            if shutil.which(tool) is None:
                self.skipTest("%s is not installed (scripts/setup.sh --tests installs it)" % tool)
        self.session = Session()
        self.addCleanup(self.session.close)
        self.listen()
        self.session.start_program()

    def listen(self):
        """Records what the program speaks and where the focus goes, as the bus tells it."""
        self.spoken = []
        self.focused = []

        def showing(event):
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.spoken.append(event.source.name)

        def announced(event):
            self.spoken.append(str(event.any_data))

        def focus(event):
            try:
                role = event.source.getRole()
            except GLib.Error:  # a control gone meanwhile, a closed menu's
                return
            if event.detail1 == 1 and role != pyatspi.ROLE_PAGE_TAB:
                self.focused.append(
                    "tab strip" if role == pyatspi.ROLE_PAGE_TAB_LIST else
                    presented_name(event.source))

        pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(announced, "object:announcement")
        pyatspi.Registry.registerEventListener(focus, "object:state-changed:focused")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, showing,
                        "object:state-changed:showing")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, announced,
                        "object:announcement")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, focus,
                        "object:state-changed:focused")

    def focus_name(self):
        self.session.pump(0.3)
        return self.focused[-1] if self.focused else None


class AccessibleTreeTest(SessionTest):
    """The tree a screen reader reads: every control that takes the focus has a name of its own
    in its window, and every field with a caption is labelled by it."""

    def assert_named_distinctly(self, window):
        names = [presented_name(control) for control in focusable_controls(window)]
        self.assertNotIn("", [name.strip() for name in names], "%s: %r" % (window.name, names))
        doubled = sorted({name for name in names if names.count(name) > 1})
        self.assertEqual(doubled, [], window.name)
        return names

    def test_every_page_names_its_controls_and_ties_their_captions(self):
        for page, expected in PAGES.items():
            with self.subTest(page=page):
                self.session.show_page(page)
                self.session.pump(0.5)
                controls = {presented_name(control): control
                            for control in focusable_controls(self.session.window)
                            if control.getRole() != pyatspi.ROLE_PAGE_TAB_LIST}
                self.assert_named_distinctly(self.session.window)
                self.assertEqual(sorted(controls), sorted(expected))
                for name, caption in expected.items():
                    self.assertEqual(captions(controls[name]), [caption] if caption else [],
                                     name)

    def test_every_other_window_names_its_controls_distinctly(self):
        session = self.session
        openings = {
            "Data base": lambda: session.key("F2"),
            "About": lambda: session.key("alt+h", "a"),
            "Edit bands": lambda: session.key("Menu", "Down", "Down", "Return"),
            "Calibrate": lambda: (session.show_page("Configure"),
                                  session.click(session.control("Calibrate…"))),
            "Please enter a description": lambda: session.key("alt+s"),
        }
        for title, open_window in openings.items():
            with self.subTest(window=title):
                open_window()
                window = session.wait_for(lambda: session.frame(title))
                self.assertIsNotNone(window, title)
                names = self.assert_named_distinctly(window)
                self.assertTrue(names, title)
                session.key("Escape" if title.startswith("Please") else "alt+F4")
                session.wait_for(lambda: not session.frame(title))
                session.xdo("windowactivate", "--sync", session.xdo(
                    "search", "--onlyvisible", "--name", "^DDS chip controller").split()[0])
                session.show_page("DDS-Control")


class KeyboardTest(SessionTest):
    """Every function by the keyboard alone: the Tab key's round on each page, the keys of the
    controls that take no Tab stop, the menus and the other windows."""

    def test_tab_goes_round_each_page_and_the_tab_strip_to_the_next(self):
        session = self.session
        self.assertEqual(self.focus_name(), "Freq 1")  # where the window starts
        for page, order in TAB_ORDER.items():
            with self.subTest(page=page):
                if page != "DDS-Control":
                    session.key("Right", "Tab")
                visited = [self.focus_name()]
                while visited[-1] != "tab strip" and len(visited) <= len(order):
                    session.key("Tab")
                    visited.append(self.focus_name())
                self.assertEqual(visited, order + ["tab strip"])

    def test_keys_reach_the_controls_without_a_tab_stop(self):
        session = self.session
        self.assertEqual(self.focus_name(), "Freq 1")
        freq1 = session.text_of("Freq 1")

        session.key("alt+b")
        self.assertEqual(self.focus_name(), "Band")
        session.key("Down")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 1") != freq1))

        session.key("alt+t")
        self.assertEqual(self.focus_name(), "Step size")
        session.key("Up")  # 1 kHz to 0,1 kHz
        before = session.text_of("Freq 1")
        session.key("alt+greater")
        self.assertEqual(self.focus_name(), "Freq 1")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 1") != before))
        stepped = float(session.text_of("Freq 1").replace(",", "."))
        self.assertAlmostEqual(stepped - float(before.replace(",", ".")), 0.1, places=3)
        session.key("alt+less")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 1") == before))

        session.key("Tab")
        session.type("9999")
        session.key("Return")
        session.key("shift+Tab")
        session.key("alt+c")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 0") == before))
        self.assertEqual(self.focus_name(), "Freq 1")

        session.key("Tab")
        session.type("9")
        session.key("Return")
        swapped_to = session.text_of("Freq 0")
        session.key("alt+w")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 1") == swapped_to))
        self.assertEqual(session.text_of("Freq 0"), before)

    def test_sweep_store_menus_and_windows_answer_their_keys(self):
        session = self.session
        start = session.text_of("Freq 1")
        session.key("alt+u")
        self.assertTrue(session.wait_for(lambda: session.text_of("Freq 1") != start))
        session.key("alt+u")
        stopped = session.text_of("Freq 1")
        session.pump(0.5)
        self.assertEqual(session.text_of("Freq 1"), stopped)

        for keys, title in ((["alt+s"], "Please enter a description"), (["F2"], "Data base"),
                            (["alt+a", "o"], "Data base"), (["F1"], "QUILMO Help"),
                            (["Menu", "Down", "Down", "Return"], "Edit bands"),
                            (["alt+h", "a"], "About")):
            with self.subTest(keys=keys):
                session.key(*keys)
                self.assertTrue(session.wait_for(lambda: session.frame(title)), title)
                session.key("Escape" if title.startswith("Please") else "alt+F4")
                self.assertTrue(session.wait_for(lambda: not session.frame(title)), title)
                session.xdo("windowactivate", "--sync", session.xdo(
                    "search", "--onlyvisible", "--name", "^DDS chip controller").split()[0])


# The key actions of a blind operator, each with what the program must say after it.
ACTIONS = [
    ("frequency typed", lambda s: (s.type("3710,5"), s.key("Return")), "Freq 1 3710,500 kHz"),
    ("Alt+>", lambda s: s.key("alt+greater"), "Freq 1 3711,500 kHz"),
    ("Alt+<", lambda s: s.key("alt+less"), "Freq 1 3710,500 kHz"),
    ("wheel notch", lambda s: s.click(s.control("Freq 1"), "4"), "Freq 1 3711,500 kHz"),
    ("slider", lambda s: (s.key("Tab", "Tab", "End")), "Freq 1 4000,000 kHz"),
    ("band chosen", lambda s: s.key("alt+b", "Down"),
     "Band 6001,000 to 6900,000 kHz, Freq 1 6001,000 kHz, Freq 0 6001,000 kHz"),
    ("both frequencies on demand", lambda s: s.key("F3"),
     "Freq 1 6001,000 kHz, Freq 0 6001,000 kHz"),
]


class SpokenEventsTest(SessionTest):
    """What the program gives a screen reader to speak, as the accessibility bus carries it:
    one notification for each action, a sweep's start and stop and nothing between."""

    def expect_spoken(self, action, text):
        count = len(self.spoken)
        action(self.session)
        self.assertTrue(self.session.wait_for(lambda: len(self.spoken) > count),
                        "nothing spoken for %s" % text)
        self.session.pump(0.5)
        self.assertEqual(self.spoken[count:], [text])

    def test_each_action_is_spoken_once(self):
        for name, action, text in ACTIONS:
            with self.subTest(action=name):
                self.expect_spoken(action, text)
        with self.session.client() as client:
            self.expect_spoken(lambda s: self.assertEqual(ask(client, "T 1"), "RPRT 0\n"),
                               "Transmit on, Freq 0 6001,000 kHz")
            self.expect_spoken(lambda s: self.assertEqual(ask(client, "F 7050000"), "RPRT 0\n"),
                               "Band 7000,000 to 7200,000 kHz, Freq 1 7050,000 kHz, "
                               "Freq 0 7050,000 kHz")
            self.expect_spoken(lambda s: self.assertEqual(ask(client, "T 0"), "RPRT 0\n"),
                               "Transmit off")

    def test_a_sweep_is_spoken_at_its_start_and_stop_only(self):
        session = self.session
        session.key("alt+u")
        session.wait_for(lambda: len(self.spoken) >= 1)
        start = session.text_of("Freq 1")
        self.assertTrue(session.wait_for(
            lambda: float(session.text_of("Freq 1").replace(",", ".")) >=
            float(start.replace(",", ".")) + 4, 10))
        session.key("alt+u")
        session.pump(0.5)
        self.assertEqual(self.spoken, ["Sweep up from 3703,000 kHz",
                                       "Sweep stopped at %s kHz" % session.text_of("Freq 1")])


class OrcaTest(SessionTest):
    """Orca itself, with its speech log: what a blind operator hears for the key actions."""

    def setUp(self):
        for tool in ("orca", "speech-dispatcher"):
            if shutil.which(tool) is None:
                self.skipTest("%s is not installed (scripts/setup.sh --tests installs it)" % tool)
        super().setUp()

    def listen(self):
        """Orca, and the speech dispatcher it speaks through, before the program starts. The
        dispatcher plays into libao's null device: the log tells what Orca said. No other
        listener on the bus: Orca alone answers for the keys Qt holds back for it."""
        session = self.session
        speech = os.path.join(session.home, "speech")
        os.makedirs(os.path.join(speech, "modules"))
        with open(os.path.join(speech, "speechd.conf"), "w") as conf:
            conf.write('LogDir "%s"\nAudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n' % speech)
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(speech, "modules"))
        with open(os.path.join(session.home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        socket_path = os.path.join(speech, "socket")
        session.spawn(["speech-dispatcher", "-s", "-t", "0", "-C", speech, "-S", socket_path,
                       "-c", "unix_socket"], stderr=subprocess.DEVNULL)
        session.environment["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path
        # Orca keeps its debug log in an 8 KiB buffer, but writes a terminal line by line.
        terminal, log = os.openpty()
        self.log = []
        threading.Thread(target=self.drain, args=(terminal,), daemon=True).start()
        output = os.path.join(session.home, "orca.out")
        with open(output, "w") as orca_output:
            session.spawn(["orca", "--replace", "--debug-file=" + os.ttyname(log)],
                          stdout=orca_output, stderr=subprocess.STDOUT)
        if not session.wait_for(lambda: "Screen reader on" in self.said(), 30):
            with open(output, errors="replace") as orca_output:
                self.fail("Orca did not start:\n" + orca_output.read())

    def drain(self, terminal):
        while True:
            try:
                data = os.read(terminal, 65536)
            except OSError:
                return
            if not data:
                return
            self.log.append(data)

    def lines(self):
        return b"".join(self.log).decode(errors="replace").splitlines()

    def said(self, since=0):
        # SPEECH OUTPUT: 'what was said'{'established': False}, the voice after the text.
        return "\n".join(re.findall(r"SPEECH OUTPUT: '(.*)' ?[[{]", "\n".join(self.lines()[since:])))

    def log_length(self):
        return len(self.lines())

    def expect_heard(self, action, text):
        """Orca may lag far behind on a busy machine: it speaks each event in turn."""
        since = self.log_length()
        action(self.session)
        self.assertTrue(self.session.wait_for(lambda: text in self.said(since), 60),
                        "Orca did not say %r; it said:\n%s" % (text, self.said(since)))

    def test_orca_speaks_every_change_of_the_tuning(self):
        session = self.session
        for name, action, text in ACTIONS:
            with self.subTest(action=name):
                self.expect_heard(action, text)
        with session.client() as client:
            self.expect_heard(lambda s: ask(client, "T 1"), "Transmit on, Freq 0 6001,000 kHz")
            self.expect_heard(lambda s: ask(client, "T 0"), "Transmit off")
        # The sweep's steps are not spoken: nothing in kHz between its start and its stop.
        self.expect_heard(lambda s: s.key("alt+u"), "Sweep up from 6001,000 kHz")
        since = self.log_length()
        session.pump(2)
        self.expect_heard(lambda s: s.key("alt+u"), "Sweep stopped at")
        between = self.said(since).split("Sweep stopped at")[0]
        self.assertNotIn("kHz", between)

    def test_orca_reads_the_help_line_by_line(self):
        session = self.session
        self.expect_heard(lambda s: s.key("F1"), "QUILMO Help")
        with open(os.path.join(session.folder, "quilmo.HLP"), encoding="utf-8") as help_file:
            text = " ".join(re.sub(r"<[^>]*>", " ", help_file.read()).split())
        since = self.log_length()
        session.key("Down", "Down")
        self.assertTrue(session.wait_for(lambda: any(
            len(line) > 40 and " ".join(line.split()) in text
            for line in self.said(since).split("\n")), 60),
            "Orca read no line of the help; it said:\n" + self.said(since))

    def test_orca_reads_a_field_whole(self):
        session = self.session
        session.type("3703,125")
        session.key("Return")
        # One field after the other, each once Orca has presented the one before.
        self.expect_heard(lambda s: s.key("Tab"), "Freq 0 text")
        self.expect_heard(lambda s: s.key("shift+Tab"), "3703,125 selected")


SKIPPED = 77


def main():
    global PROGRAM
    if os.environ.get("QUILMO_OWN_SESSION_BUS") != "1":
        if shutil.which("dbus-run-session") is None:
            print("SKIP: dbus-run-session is not installed (scripts/setup.sh --tests installs it)")
            sys.exit(SKIPPED)
        os.environ["QUILMO_OWN_SESSION_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    PROGRAM = sys.argv[1]
    cases = sys.argv[2:]
    suite = unittest.TestSuite(
        unittest.defaultTestLoader.loadTestsFromTestCase(globals()[case]) for case in cases)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if result.wasSuccessful() and len(result.skipped) == result.testsRun:
        sys.exit(SKIPPED)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
