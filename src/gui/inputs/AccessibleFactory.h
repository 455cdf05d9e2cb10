// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells screen readers what QUILMO's own controls are where Qt cannot know it: the slider's
// value is the frequency it stands for, and the spoken note is a notification in a status bar;
// a line edit's text is read whole. A second call does nothing: the main window installs it
// before its controls, and each of QUILMO's controls that needs it, made without a main window.
void installAccessibleFactory();
