<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the whole file could not be kept as %1 first: %2</source>
        <translation>die ganze Datei ließ sich nicht zuvor als %1 sichern: %2</translation>
    </message>
</context>
<context>
    <name>BandControl</name>
    <message>
        <source>Range error. Maximum range is<byte value="xd"/>%1-%2</source>
        <translation>Bereichsfehler. Der größte Bereich ist<byte value="xd"/>%1-%2</translation>
    </message>
</context>
<context>
    <name>BandList</name>
    <message>
        <source>the band file</source>
        <translation>der Banddatei</translation>
    </message>
    <message>
        <source>1 band</source>
        <translation>1 Band</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 Bänder</translation>
    </message>
    <message>
        <source>a NUL or Ctrl-Z character</source>
        <translation>einem NUL- oder Strg-Z-Zeichen</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>The frequency the chip was set to</source>
        <translation>Die Frequenz, auf die der Chip eingestellt war</translation>
    </message>
    <message>
        <source>The frequency a counter or a zero beat shows</source>
        <translation>Die Frequenz, die ein Zähler zeigt oder die Schwebungsnull ergibt</translation>
    </message>
    <message>
        <source>%1 kHz (%2%3 ppm)</source>
        <translation>%1 kHz (%2%3 ppm)</translation>
    </message>
    <message>
        <source>Chip set to (kHz)</source>
        <translation>Chip eingestellt auf (kHz)</translation>
    </message>
    <message>
        <source>Measured (kHz)</source>
        <translation>Gemessen (kHz)</translation>
    </message>
    <message>
        <source>Corrected quartz</source>
        <translation>Korrigierter Quarz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChipModel</name>
    <message>
        <source>Two registers (classic)</source>
        <translation>Zwei Register (klassisch)</translation>
    </message>
    <message>
        <source>The %1 takes the quartz as its clock: choose Divider with 1.</source>
        <translation>Der %1 nimmt den Quarz als Takt: Wählen Sie Teiler mit 1.</translation>
    </message>
    <message>
        <source>The %1 takes the quartz as its clock, or the quartz times 6: choose Divider with 1 or Multiplier with 6.</source>
        <translation>Der %1 nimmt den Quarz als Takt oder den Quarz mal 6: Wählen Sie Teiler mit 1 oder Faktor mit 6.</translation>
    </message>
    <message>
        <source>The %1 takes a crystal of 10 to 40 MHz: enter the crystal&apos;s frequency as Quartz, in kHz, as 25000 or 27000.</source>
        <translation>Der %1 braucht einen Quarz von 10 bis 40 MHz: Geben Sie dessen Frequenz unter Quarz in kHz ein, etwa 25000 oder 27000.</translation>
    </message>
    <message>
        <source>The %1 runs on a clock of at most %2 MHz: enter the frequency of its oscillator as Quartz, in kHz.</source>
        <translation>Der %1 läuft mit höchstens %2 MHz Takt: Geben Sie die Frequenz seines Oszillators als Quarz ein, in kHz.</translation>
    </message>
</context>
<context>
    <name>ChipSettings</name>
    <message>
        <source>The settings file names the chip model &quot;%1&quot;, which QUILMO does not know: it drives the classic chip.
Choose the chip on the Configure page.</source>
        <translation>Die Einstellungsdatei nennt das Chipmodell „%1“, das QUILMO nicht kennt: Es steuert den klassischen Chip.
Wählen Sie den Chip auf der Seite Konfiguration.</translation>
    </message>
    <message>
        <source>The settings file asks for a keying line on D%1, but the %2 has none: QUILMO keys no transmitter.
Key the transmitter some other way, or choose a chip on data lines on the Configure page.</source>
        <translation>Die Einstellungsdatei verlangt eine PTT-Leitung auf D%1, aber der %2 hat keine: QUILMO tastet keinen Sender.
Tasten Sie den Sender auf anderem Weg, oder wählen Sie auf der Seite Konfiguration einen Chip an Datenleitungen.</translation>
    </message>
    <message>
        <source>The settings file asks for a keying line on D%1, but the port&apos;s device has none: QUILMO keys no transmitter.
Name a fifth GPIO line for it in the section PORT of the settings file, or key the transmitter some other way.</source>
        <translation>Die Einstellungsdatei verlangt eine PTT-Leitung auf D%1, aber das Gerät am Port hat keine: QUILMO tastet keinen Sender.
Nennen Sie dafür eine fünfte GPIO-Leitung im Abschnitt PORT der Einstellungsdatei, oder tasten Sie den Sender auf anderem Weg.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quilmo [OPTION]
Tunes a DDS chip or an Si5351A as the VFO of a receiver and a transmitter.
Without an option it opens its window, which needs a display.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options (-platform, -style, ...) are taken as well.
The manual: man quilmo, and F1 in the window.
Report bugs: %1
</source>
        <translation>Aufruf: quilmo [OPTION]
Stimmt einen DDS-Chip oder einen Si5351A als VFO eines Empfängers und Senders ab.
Ohne Option öffnet es sein Fenster, das eine Anzeige braucht.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden

Qts eigene Optionen (-platform, -style, ...) werden ebenso angenommen.
Das Handbuch: man quilmo, und F1 im Fenster.
Fehler melden: %1
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The QUILMO developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Die Entwickler von QUILMO
Lizenz GPLv3+: GNU GPL Version 3 oder später &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>quilmo: unknown argument %1
Try quilmo --help.
</source>
        <translation>quilmo: unbekanntes Argument %1
Versuchen Sie quilmo --help.
</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>The devices behind LPT1 and LPT2 (section PORT of the settings file)</source>
        <translation>Die Geräte hinter LPT1 und LPT2 (Abschnitt PORT der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>Enter your hardware configuration</source>
        <translation>Geben Sie Ihre Hardware-Konfiguration ein</translation>
    </message>
    <message>
        <source>DDS connects to</source>
        <translation>DDS hängt an</translation>
    </message>
    <message>
        <source>Select the printer port the DDS chip is connected to</source>
        <translation>Wählen Sie die Druckerschnittstelle, an der der DDS-Chip hängt</translation>
    </message>
    <message>
        <source>Enter the DDS chips settings</source>
        <translation>Geben Sie die Einstellungen des DDS-Chips ein</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibrieren…</translation>
    </message>
    <message>
        <source>Correct the quartz from a frequency set and the frequency measured</source>
        <translation>Den Quarz aus einer eingestellten und der gemessenen Frequenz berichtigen</translation>
    </message>
    <message>
        <source>Configure now</source>
        <translation>Jetzt übernehmen</translation>
    </message>
    <message>
        <source>Let these settings take effect</source>
        <translation>Diese Einstellungen wirksam machen</translation>
    </message>
    <message>
        <source>Quartz</source>
        <translation>Quarz</translation>
    </message>
    <message>
        <source>This frequency operates your dds hardware</source>
        <translation>Mit dieser Frequenz läuft Ihre DDS-Hardware</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>The dds chips phase accumulator length</source>
        <translation>Die Länge des Phasenakkumulators im DDS-Chip</translation>
    </message>
    <message>
        <source>Divider/multiplier in your hardware</source>
        <translation>Teiler oder Faktor in Ihrer Hardware</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>By this number the Quartz frequency is divided or multiplied by</source>
        <translation>Die Quarzfrequenz wird durch diese Zahl geteilt oder mit ihr malgenommen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>The dds chips clock frequency</source>
        <translation>Die Taktfrequenz des DDS-Chips</translation>
    </message>
    <message>
        <source>Fmin</source>
        <translation>Fmin</translation>
    </message>
    <message>
        <source>The hardware minimum output frequency</source>
        <translation>Die kleinste Ausgangsfrequenz der Hardware</translation>
    </message>
    <message>
        <source>Fmax</source>
        <translation>Fmax</translation>
    </message>
    <message>
        <source>The hardware maximum output frequency</source>
        <translation>Die größte Ausgangsfrequenz der Hardware</translation>
    </message>
    <message>
        <source>Keying line</source>
        <translation>PTT-Leitung</translation>
    </message>
    <message>
        <source>The data line that is high while transmitting: D4 to D7 of the printer port, bit 4 to 7 of an FTDI adapter, the fifth line of a gpio: port</source>
        <translation>Die Datenleitung, die beim Senden High ist: D4 bis D7 der Druckerschnittstelle, Bit 4 bis 7 eines FTDI-Adapters, die fünfte Leitung eines gpio:-Ports</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>The DDS chip or module on the port</source>
        <translation>Der DDS-Chip oder das Modul am Port</translation>
    </message>
    <message>
        <source>Frequency plan per register: chip = Multiplier × (Sign × dial + Offset)</source>
        <translation>Frequenzplan je Register: Chip = Multiplikator × (Vorzeichen × Skala + Offset)</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Vz.</translation>
    </message>
    <message>
        <source>Offset kHz</source>
        <translation>Offset kHz</translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation>Mult.</translation>
    </message>
    <message>
        <source>+ : the chip follows the dial; %1 : it runs against the dial (a local oscillator at IF %1 RF)</source>
        <translation>+ : Der Chip folgt der Skala; %1 : Er läuft gegen die Skala (ein Oszillator bei ZF %1 HF)</translation>
    </message>
    <message>
        <source>Added to the signed dial frequency of Freq%1, in kHz (an intermediate frequency)</source>
        <translation>Wird zur Skalenfrequenz von Freq%1 mit ihrem Vorzeichen addiert, in kHz (eine Zwischenfrequenz)</translation>
    </message>
    <message>
        <source>The chip runs at this multiple (1 to 16) of Freq%1&apos;s plan</source>
        <translation>Der Chip läuft auf diesem Vielfachen (1 bis 16) des Plans von Freq%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Divider or multiplier</source>
        <translation>Teiler oder Faktor</translation>
    </message>
    <message>
        <source>Freq%1 plan sign</source>
        <translation>Vorzeichen des Plans von Freq%1</translation>
    </message>
    <message>
        <source>Freq%1 plan offset in kHz</source>
        <translation>Offset des Plans von Freq%1 in kHz</translation>
    </message>
    <message>
        <source>Freq%1 plan multiplier</source>
        <translation>Multiplikator des Plans von Freq%1</translation>
    </message>
</context>
<context>
    <name>DdsControlPage</name>
    <message>
        <source>This page controls the DDS chips operation</source>
        <translation>Diese Seite steuert den Betrieb des DDS-Chips</translation>
    </message>
    <message>
        <source>&gt; &amp;Store</source>
        <translation>&gt; &amp;Merken</translation>
    </message>
    <message>
        <source>Copy Freq 1 to the data base</source>
        <translation>Freq 1 in die Datenbank übernehmen</translation>
    </message>
    <message>
        <source>Receiver frequency</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Freq 1</source>
        <translation>Freq 1</translation>
    </message>
    <message>
        <source>Transmitter frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>Freq 0</source>
        <translation>Freq 0</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Transmitting on Freq 0</source>
        <translation>Senden auf Freq 0</translation>
    </message>
    <message>
        <source>Swap Freq1 with Freq0</source>
        <translation>Freq1 und Freq0 tauschen</translation>
    </message>
    <message>
        <source>Synchronyze Freq0 by Freq1</source>
        <translation>Freq0 auf Freq1 setzen</translation>
    </message>
    <message>
        <source>Copy Freq1 to Freq0</source>
        <translation>Freq1 nach Freq0 kopieren</translation>
    </message>
    <message>
        <source>Frequency range for Freq1 and Freq0</source>
        <translation>Frequenzbereich für Freq1 und Freq0</translation>
    </message>
    <message>
        <source>Slider to control Freq1</source>
        <translation>Schieberegler für Freq1</translation>
    </message>
    <message>
        <source>Lower limit for freq1 and freq0</source>
        <translation>Untergrenze für Freq1 und Freq0</translation>
    </message>
    <message>
        <source>Upper limit for freq1 and freq0</source>
        <translation>Obergrenze für Freq1 und Freq0</translation>
    </message>
    <message>
        <source>Step down Freq1 by step size</source>
        <translation>Freq1 um die Schrittweite senken</translation>
    </message>
    <message>
        <source>Step up Freq1 by step size</source>
        <translation>Freq1 um die Schrittweite erhöhen</translation>
    </message>
    <message>
        <source>Sweep control (also see Preferences)</source>
        <translation>Suchlauf (siehe auch Einstellungen)</translation>
    </message>
    <message>
        <source>Sweep control</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Continuously step down Freq1 by step size</source>
        <translation>Freq1 fortlaufend um die Schrittweite senken</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Abwärts</translation>
    </message>
    <message>
        <source>Continuously step up Freq1 by step size</source>
        <translation>Freq1 fortlaufend um die Schrittweite erhöhen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>A&amp;ufwärts</translation>
    </message>
    <message>
        <source>Select or enter a step size</source>
        <translation>Schrittweite wählen oder eingeben</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Swap Freq1 and Freq0</source>
        <translation>Freq1 und Freq0 tauschen</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <comment>key of the swap button</comment>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Freq0 = Freq1</source>
        <translation>Freq0 = Freq1</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>key of the picture that copies Freq1 to Freq0</comment>
        <translation>Alt+K</translation>
    </message>
    <message>
        <source>&amp;Band</source>
        <translation>Ba&amp;nd</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Schritt abwärts</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Schritt aufwärts</translation>
    </message>
    <message>
        <source>Sweep down</source>
        <translation>Suchlauf abwärts</translation>
    </message>
    <message>
        <source>Sweep up</source>
        <translation>Suchlauf aufwärts</translation>
    </message>
    <message>
        <source>S&amp;tep size</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>Freq1 tuning</source>
        <translation>Freq1-Abstimmung</translation>
    </message>
</context>
<context>
    <name>FrequencyEntry</name>
    <message>
        <source>%1 kHz lies outside what the chip makes, %2 to %3 kHz, and Freq0 is on the air: nothing changes.
Type a frequency in that range.</source>
        <translation>%1 kHz liegt außerhalb dessen, was der Chip erzeugt (%2 bis %3 kHz), und Freq0 ist auf Sendung: Nichts wird geändert.
Geben Sie eine Frequenz in diesem Bereich ein.</translation>
    </message>
</context>
<context>
    <name>FrequencyPlan</name>
    <message>
        <source>Under the frequency plan of %1 no dial frequency reaches the chip&apos;s output range.</source>
        <translation>Mit dem Frequenzplan von %1 erreicht keine Skalenfrequenz den Ausgangsbereich des Chips.</translation>
    </message>
    <message>
        <source>The frequency plans of Freq1 and Freq0 share no dial frequency within the chip&apos;s output range.</source>
        <translation>Die Frequenzpläne von Freq1 und Freq0 haben im Ausgangsbereich des Chips keine Skalenfrequenz gemeinsam.</translation>
    </message>
</context>
<context>
    <name>FtdiPort</name>
    <message>
        <source>Plug the adapter in, or correct its name in the section PORT of the settings file (lsusb lists the adapters).</source>
        <translation>Stecken Sie den Adapter ein oder berichtigen Sie seinen Namen im Abschnitt PORT der Einstellungsdatei (lsusb listet die Adapter auf).</translation>
    </message>
    <message>
        <source>You have no permission to use it. Install QUILMO&apos;s udev rule 60-quilmo-ftdi.rules (the package puts it in /usr/lib/udev/rules.d), run sudo udevadm trigger and plug the adapter in again.</source>
        <translation>Sie haben keine Berechtigung, ihn zu benutzen. Installieren Sie QUILMOs udev-Regel 60-quilmo-ftdi.rules (das Paket legt sie in /usr/lib/udev/rules.d ab), führen Sie sudo udevadm trigger aus und stecken Sie den Adapter neu ein.</translation>
    </message>
    <message>
        <source>Another program, perhaps a second copy of QUILMO, holds the adapter, or its serial driver could not be detached. Close the other program (or run sudo rmmod ftdi_sio) and start QUILMO again.</source>
        <translation>Ein anderes Programm, vielleicht ein zweites QUILMO, belegt den Adapter, oder sein serieller Treiber ließ sich nicht lösen. Schließen Sie das andere Programm (oder führen Sie sudo rmmod ftdi_sio aus) und starten Sie QUILMO neu.</translation>
    </message>
    <message>
        <source>Check the adapter and its cable.</source>
        <translation>Prüfen Sie den Adapter und sein Kabel.</translation>
    </message>
    <message>
        <source>was not found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>is in use</source>
        <translation>ist belegt</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The FTDI adapter %1 %2: %3.</source>
        <translation>Der FTDI-Adapter %1 %2: %3.</translation>
    </message>
    <message>
        <source>%1 (any FT232R, FT232H or FT2232)</source>
        <translation>%1 (jeder FT232R, FT232H oder FT2232)</translation>
    </message>
    <message>
        <source>does not take bit-bang mode</source>
        <translation>nimmt den Bit-Bang-Modus nicht an</translation>
    </message>
    <message>
        <source>%1 of %2 bytes written</source>
        <translation>%1 von %2 Bytes geschrieben</translation>
    </message>
    <message>
        <source>FTDI adapter %1</source>
        <translation>FTDI-Adapter %1</translation>
    </message>
</context>
<context>
    <name>GpioPort</name>
    <message>
        <source>gpiodetect (package gpiod) lists the chips: correct the name in the section PORT of the settings file.</source>
        <translation>gpiodetect (Paket gpiod) listet die Chips auf: Berichtigen Sie den Namen im Abschnitt PORT der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>gpioinfo (package gpiod) lists the chip&apos;s lines: correct the numbers in the section PORT of the settings file.</source>
        <translation>gpioinfo (Paket gpiod) listet die Leitungen des Chips auf: Berichtigen Sie die Nummern im Abschnitt PORT der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Add your user to the group gpio (sudo adduser $USER gpio), or give /dev/gpiochip* to it with a udev rule, then log out and in again.</source>
        <translation>Nehmen Sie Ihren Benutzer in die Gruppe gpio auf (sudo adduser $USER gpio) oder geben Sie ihr /dev/gpiochip* mit einer udev-Regel, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Pick free lines (gpioinfo lists them) or stop the other user.</source>
        <translation>Wählen Sie freie Leitungen (gpioinfo listet sie auf) oder beenden Sie den anderen Nutzer.</translation>
    </message>
    <message>
        <source>Check the board and its settings.</source>
        <translation>Prüfen Sie die Platine und ihre Einstellungen.</translation>
    </message>
    <message>
        <source>The GPIO lines %1 of %2 %3: %4.</source>
        <translation>Die GPIO-Leitungen %1 von %2 %3: %4.</translation>
    </message>
    <message>
        <source>The GPIO line %1 of %2 is in use by %3.</source>
        <translation>Die GPIO-Leitung %1 von %2 wird von %3 benutzt.</translation>
    </message>
    <message>
        <source>the kernel</source>
        <translation>dem Kernel</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The GPIO chip %1 cannot be opened: %2.</source>
        <translation>Der GPIO-Chip %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>sind nicht zu finden</translation>
    </message>
    <message>
        <source>cannot be requested</source>
        <translation>lassen sich nicht anfordern</translation>
    </message>
    <message>
        <source>GPIO lines %1 of %2</source>
        <translation>GPIO-Leitungen %1 von %2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>QUILMO Help</source>
        <translation>QUILMO-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>I2cAddress</name>
    <message>
        <source>I2C bus %1, address %2</source>
        <translation>I2C-Bus %1, Adresse %2</translation>
    </message>
</context>
<context>
    <name>I2cPort</name>
    <message>
        <source>Until then QUILMO drives a simulated chip in its place.</source>
        <translation>Bis dahin steuert QUILMO an seiner Stelle einen simulierten Chip.</translation>
    </message>
    <message>
        <source>The I2C bus %1 does not exist.
Load the kernel&apos;s module i2c-dev (sudo modprobe i2c-dev), on a Raspberry Pi after turning the bus on with dtparam=i2c_arm=on in /boot/config.txt, and check the bus&apos;s number: i2cdetect -l lists the buses. %2</source>
        <translation>Den I2C-Bus %1 gibt es nicht.
Laden Sie das Kernelmodul i2c-dev (sudo modprobe i2c-dev), auf einem Raspberry Pi, nachdem Sie den Bus mit dtparam=i2c_arm=on in /boot/config.txt eingeschaltet haben, und prüfen Sie die Nummer des Busses: i2cdetect -l listet die Busse auf. %2</translation>
    </message>
    <message>
        <source>The I2C bus %1 cannot be opened: %2.
Add your user to the group i2c (sudo adduser $USER i2c), then log out and in again. %3</source>
        <translation>Der I2C-Bus %1 lässt sich nicht öffnen: %2.
Nehmen Sie Ihren Benutzer in die Gruppe i2c auf (sudo adduser $USER i2c) und melden Sie sich dann ab und wieder an. %3</translation>
    </message>
    <message>
        <source>The I2C bus %1 cannot be opened: %2.
Check the adapter and its driver. %3</source>
        <translation>Der I2C-Bus %1 lässt sich nicht öffnen: %2.
Prüfen Sie den Adapter und seinen Treiber. %3</translation>
    </message>
    <message>
        <source>The I2C bus %1 offers no SMBus byte transfers.
Connect the chip to another adapter. %2</source>
        <translation>Der I2C-Bus %1 bietet keine SMBus-Byteübertragungen.
Schließen Sie den Chip an einen anderen Adapter an. %2</translation>
    </message>
    <message>
        <source>The address %1 on the I2C bus %2 is held by a kernel driver.
Unbind that driver (sysfs lists it under /sys/bus/i2c/devices) or correct the address in the section PORT of the settings file. %3</source>
        <translation>Die Adresse %1 am I2C-Bus %2 belegt ein Kerneltreiber.
Lösen Sie diesen Treiber (sysfs führt ihn unter /sys/bus/i2c/devices) oder berichtigen Sie die Adresse im Abschnitt PORT der Einstellungsdatei. %3</translation>
    </message>
    <message>
        <source>The address %1 on the I2C bus %2 cannot be used: %3.
Correct the address in the section PORT of the settings file. %4</source>
        <translation>Die Adresse %1 am I2C-Bus %2 ist nicht nutzbar: %3.
Berichtigen Sie die Adresse im Abschnitt PORT der Einstellungsdatei. %4</translation>
    </message>
    <message>
        <source>No device answers at the address %1 on the I2C bus %2 (%3).
Check the board&apos;s wiring, its power and its address: i2cdetect lists the devices that answer on a bus. %4</source>
        <translation>Unter der Adresse %1 am I2C-Bus %2 antwortet kein Gerät (%3).
Prüfen Sie Verdrahtung, Stromversorgung und Adresse der Platine: i2cdetect listet die Geräte auf, die an einem Bus antworten. %4</translation>
    </message>
    <message>
        <source>an I2C bus has no data lines</source>
        <translation>ein I2C-Bus hat keine Datenleitungen</translation>
    </message>
    <message>
        <source>the chip answered</source>
        <translation>der Chip hat geantwortet</translation>
    </message>
    <message>
        <source>%1 (register %2)</source>
        <translation>%1 (Register %2)</translation>
    </message>
</context>
<context>
    <name>LatchedText</name>
    <message>
        <source>nothing latched</source>
        <translation>nichts übernommen</translation>
    </message>
    <message>
        <source>F1 %1, F0 %2 kHz</source>
        <translation>F1 %1, F0 %2 kHz</translation>
    </message>
    <message>
        <source>powered down</source>
        <translation>abgeschaltet</translation>
    </message>
    <message>
        <source>out %1 kHz</source>
        <translation>Ausgang %1 kHz</translation>
    </message>
    <message>
        <source>, out F%1</source>
        <translation>, Ausgang F%1</translation>
    </message>
    <message>
        <source>, held in reset</source>
        <translation>, im Reset gehalten</translation>
    </message>
    <message>
        <source>CLK%1 %2 kHz</source>
        <translation>CLK%1 %2 kHz</translation>
    </message>
    <message>
        <source>CLK%1 off</source>
        <translation>CLK%1 aus</translation>
    </message>
</context>
<context>
    <name>LibFtdiBus</name>
    <message>
        <source>libftdi could not start libusb</source>
        <translation>libftdi konnte libusb nicht starten</translation>
    </message>
</context>
<context>
    <name>Memories</name>
    <message>
        <source>%1 added, %2 skipped as duplicates, %3 refused.</source>
        <translation>%1 hinzugefügt, %2 als doppelt übersprungen, %3 abgelehnt.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The file holds no frequencies.</source>
        <translation><byte value="xd"/>Die Datei enthält keine Frequenzen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The first refused line is line %1.</source>
        <translation><byte value="xd"/>Die erste abgelehnte Zeile ist Zeile %1.</translation>
    </message>
</context>
<context>
    <name>MemoryExchange</name>
    <message>
        <source>The file %1 was not imported: it is not a text file.</source>
        <translation>Die Datei %1 wurde nicht importiert: Sie ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The file %1 was not imported: only %2 of its %3 lines could be read as a frequency and a name.</source>
        <translation>Die Datei %1 wurde nicht importiert: Nur %2 ihrer %3 Zeilen ließen sich als Frequenz und Name lesen.</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 nach %2 exportiert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>1 left out: its frequency could not be read.</source>
        <translation><byte value="xd"/>1 ausgelassen: Die Frequenz ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 left out: their frequency could not be read.</source>
        <translation><byte value="xd"/>%1 ausgelassen: Ihre Frequenz ließ sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>NumberConverter</name>
    <message>
        <source>Decimal number needed</source>
        <translation>Dezimalzahl erforderlich</translation>
    </message>
    <message>
        <source>Integer number needed</source>
        <translation>Ganze Zahl erforderlich</translation>
    </message>
    <message>
        <source>Number must be in the range %1..%2</source>
        <translation>Die Zahl muss im Bereich %1..%2 liegen</translation>
    </message>
</context>
<context>
    <name>PageBook</name>
    <message>
        <source>Select a control page</source>
        <translation>Eine Seite wählen</translation>
    </message>
    <message>
        <source>DDS-Control</source>
        <translation>DDS-Steuerung</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>PlanReading</name>
    <message>
        <source>Number must be 1 or -1</source>
        <translation>Die Zahl muss 1 oder -1 sein</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>%1 of Freq%2</source>
        <translation>%1 von Freq%2</translation>
    </message>
</context>
<context>
    <name>PortDeviceFactory</name>
    <message>
        <source>a USB printer port</source>
        <translation>ein USB-Druckeranschluss</translation>
    </message>
    <message>
        <source>It hands whole print jobs to the printer, byte by byte with a handshake, and cannot hold the data lines at levels of QUILMO&apos;s choice.</source>
        <translation>Er reicht ganze Druckaufträge Byte für Byte mit Handshake an den Drucker weiter und kann die Datenleitungen nicht auf Pegeln halten, die QUILMO wählt.</translation>
    </message>
    <message>
        <source>the printer driver&apos;s device</source>
        <translation>das Gerät des Druckertreibers</translation>
    </message>
    <message>
        <source>It hands whole print jobs to the printer with a handshake; the same port is /dev/parport0, /dev/parport1, ... for QUILMO.</source>
        <translation>Es reicht ganze Druckaufträge mit Handshake an den Drucker weiter; für QUILMO heißt dieselbe Schnittstelle /dev/parport0, /dev/parport1, ...</translation>
    </message>
    <message>
        <source>a serial port</source>
        <translation>eine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>It sends characters one bit after the other at a baud rate and has no data lines that stay where they are put. A USB serial adapter with an FTDI chip works as ftdi: in bit-bang mode.</source>
        <translation>Sie sendet Zeichen Bit für Bit mit einer Baudrate und hat keine Datenleitungen, die bleiben, wo man sie hinsetzt. Ein USB-Seriell-Adapter mit FTDI-Chip arbeitet als ftdi: im Bit-Bang-Modus.</translation>
    </message>
    <message>
        <source>%1 is %2: it cannot drive the chip. %3</source>
        <translation>%1 ist %2: Damit lässt sich der Chip nicht ansteuern. %3</translation>
    </message>
    <message>
        <source>%1 cannot drive the chip</source>
        <translation>%1 kann den Chip nicht ansteuern</translation>
    </message>
    <message>
        <source>The port value %1 in the section PORT of the settings file is not understood.</source>
        <translation>Der Port-Wert %1 im Abschnitt PORT der Einstellungsdatei ist unverständlich.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Schreiben Sie %1.</translation>
    </message>
    <message>
        <source>%1 not understood</source>
        <translation>%1 unverständlich</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>%1 nicht nutzbar</translation>
    </message>
    <message>
        <source>ftdi:, ftdi:SERIAL or ftdi:VID:PID[:INDEX] with VID and PID in hex, as ftdi:0403:6001</source>
        <translation>ftdi:, ftdi:SERIAL oder ftdi:VID:PID[:INDEX] mit VID und PID hexadezimal, etwa ftdi:0403:6001</translation>
    </message>
    <message>
        <source>gpio:CHIP:L0,L1,L2,L3 with four different line numbers, as gpio:gpiochip0:17,27,22,23</source>
        <translation>gpio:CHIP:L0,L1,L2,L3 mit vier verschiedenen Leitungsnummern, etwa gpio:gpiochip0:17,27,22,23</translation>
    </message>
    <message>
        <source>i2c:BUS or i2c:BUS:ADDRESS with the bus&apos;s number or device path and the address in hex, as i2c:1:60</source>
        <translation>i2c:BUS oder i2c:BUS:ADDRESS mit der Nummer oder dem Gerätepfad des Busses und der Adresse hexadezimal, etwa i2c:1:60</translation>
    </message>
    <message>
        <source>The trace file %1 cannot be opened: %2.</source>
        <translation>Die Mitschnittdatei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>an FTDI USB adapter in bit-bang mode (ftdi:)</source>
        <translation>einen FTDI-USB-Adapter im Bit-Bang-Modus (ftdi:)</translation>
    </message>
    <message>
        <source>four GPIO lines (gpio:CHIP:L0,L1,L2,L3)</source>
        <translation>vier GPIO-Leitungen (gpio:CHIP:L0,L1,L2,L3)</translation>
    </message>
    <message>
        <source>a parallel port (/dev/parport0, also on a PCI or PCIe card)</source>
        <translation>eine Parallelschnittstelle (/dev/parport0, auch auf einer PCI- oder PCIe-Karte)</translation>
    </message>
    <message>
        <source>Use %1 or %2, named in the section PORT of the settings file; the help shows how to wire each.</source>
        <translation>Nehmen Sie %1 oder %2, eingetragen im Abschnitt PORT der Einstellungsdatei; die Hilfe zeigt, wie man jedes davon verdrahtet.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>PortDevices</name>
    <message>
        <source>%1 (not used yet)</source>
        <translation>%1 (noch nicht benutzt)</translation>
    </message>
    <message>
        <source>Writing to %1 failed: %2. The device may have been removed.</source>
        <translation>Das Schreiben auf %1 schlug fehl: %2. Das Gerät wurde vielleicht entfernt.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Plug it in again and choose its port again on the Configure page.</source>
        <translation>Stecken Sie es wieder ein und wählen Sie seinen Port auf der Seite Konfiguration erneut.</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 ausgefallen</translation>
    </message>
    <message>
        <source>%1 does not carry the chip model chosen: the Si5351A needs an I2C bus (i2c:BUS[:ADDRESS]), a DDS chip needs data lines (a parallel port, ftdi:, gpio: or file:).</source>
        <translation>%1 passt nicht zum gewählten Chipmodell: Der Si5351A braucht einen I2C-Bus (i2c:BUS[:ADDRESS]), ein DDS-Chip braucht Datenleitungen (eine Parallelschnittstelle, ftdi:, gpio: oder file:).</translation>
    </message>
    <message>
        <source>Choose the chip that the device carries on the Configure page, or name the device for the chip in the section PORT of the settings file.</source>
        <translation>Wählen Sie auf der Seite Konfiguration den Chip, der an dem Gerät hängt, oder nennen Sie das Gerät für den Chip im Abschnitt PORT der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>%1 does not carry this chip</source>
        <translation>%1 passt nicht zu diesem Chip</translation>
    </message>
    <message>
        <source>Writing to %1 failed: %2.</source>
        <translation>Das Schreiben auf %1 schlug fehl: %2.</translation>
    </message>
    <message>
        <source>Check the chip&apos;s wiring and power: QUILMO sets the chip up anew with the next change of a frequency.</source>
        <translation>Prüfen Sie Verdrahtung und Versorgung des Chips: QUILMO richtet den Chip bei der nächsten Frequenzänderung neu ein.</translation>
    </message>
</context>
<context>
    <name>PortProblem</name>
    <message>
        <source> QUILMO drives a simulated chip in its place.</source>
        <translation> QUILMO steuert an seiner Stelle einen simulierten Chip.</translation>
    </message>
    <message>
        <source> Until then QUILMO drives a simulated chip in its place.</source>
        <translation> Bis dahin steuert QUILMO an seiner Stelle einen simulierten Chip.</translation>
    </message>
</context>
<context>
    <name>PpdevHint</name>
    <message>
        <source>This computer has a parallel port (%1), but %2 does not exist: the driver ppdev, through which QUILMO drives the port, is not loaded.</source>
        <translation>Dieser Rechner hat eine Parallelschnittstelle (%1), aber %2 gibt es nicht: Der Treiber ppdev, über den QUILMO die Schnittstelle ansteuert, ist nicht geladen.</translation>
    </message>
    <message>
        <source>Load it now with sudo modprobe ppdev, and at every start of the computer with echo ppdev | sudo tee /etc/modules-load.d/ppdev.conf; then start QUILMO again.</source>
        <translation>Laden Sie ihn jetzt mit sudo modprobe ppdev und bei jedem Rechnerstart mit echo ppdev | sudo tee /etc/modules-load.d/ppdev.conf; starten Sie dann QUILMO neu.</translation>
    </message>
</context>
<context>
    <name>PpdevPort</name>
    <message>
        <source>Add your user to the group lp (sudo adduser $USER lp), then log out and in again.</source>
        <translation>Nehmen Sie Ihren Benutzer in die Gruppe lp auf (sudo adduser $USER lp) und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Another program, perhaps a second copy of QUILMO, uses the port. Close it and start QUILMO again.</source>
        <translation>Ein anderes Programm, vielleicht ein zweites QUILMO, benutzt die Schnittstelle. Schließen Sie es und starten Sie QUILMO neu.</translation>
    </message>
    <message>
        <source>Another driver holds the port (a printer job?). Wait until it is done and start QUILMO again.</source>
        <translation>Ein anderer Treiber hält die Schnittstelle (ein Druckauftrag?). Warten Sie, bis er fertig ist, und starten Sie QUILMO neu.</translation>
    </message>
    <message>
        <source>The port has no driver: load it with sudo modprobe ppdev parport_pc.</source>
        <translation>Die Schnittstelle hat keinen Treiber: Laden Sie ihn mit sudo modprobe ppdev parport_pc.</translation>
    </message>
    <message>
        <source>This is not a parallel port device: correct the name in the section PORT of the settings file.</source>
        <translation>Das ist kein Gerät einer Parallelschnittstelle: Berichtigen Sie den Namen im Abschnitt PORT der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Check the port and its settings.</source>
        <translation>Prüfen Sie die Schnittstelle und ihre Einstellungen.</translation>
    </message>
    <message>
        <source>The parallel port %1 %2: %3.</source>
        <translation>Die Parallelschnittstelle %1 %2: %3.</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>is in use</source>
        <translation>ist belegt</translation>
    </message>
    <message>
        <source>could not be claimed in time</source>
        <translation>ließ sich nicht rechtzeitig belegen</translation>
    </message>
    <message>
        <source>cannot be claimed</source>
        <translation>lässt sich nicht belegen</translation>
    </message>
    <message>
        <source>parallel port %1</source>
        <translation>Parallelschnittstelle %1</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Enter your persolally preferences</source>
        <translation>Ihre persönlichen Einstellungen</translation>
    </message>
    <message>
        <source>Delay times for Up/Down buttons</source>
        <translation>Schrittzeiten des Suchlaufs</translation>
    </message>
    <message>
        <source>A delay time in milliseconds</source>
        <translation>Eine Wartezeit in Millisekunden</translation>
    </message>
    <message>
        <source>Up/Down mode</source>
        <translation>Art des Suchlaufs</translation>
    </message>
    <message>
        <source>Single sweep</source>
        <translation>Einmaliger Durchlauf</translation>
    </message>
    <message>
        <source>Continuous ramp</source>
        <translation>Dauernd, Sägezahn</translation>
    </message>
    <message>
        <source>Continuous triangle</source>
        <translation>Dauernd, Dreieck</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Lets logging and digital-mode programs tune QUILMO over Hamlib&apos;s rigctld protocol (NET rigctl, model 2)</source>
        <translation>Lässt Log- und Digimode-Programme QUILMO über Hamlibs rigctld-Protokoll abstimmen (NET rigctl, Modell 2)</translation>
    </message>
    <message>
        <source>rigctld on port</source>
        <translation>rigctld auf Port</translation>
    </message>
    <message>
        <source>The TCP port on 127.0.0.1 (4532 as rigctld)</source>
        <translation>Der TCP-Port auf 127.0.0.1 (4532 wie bei rigctld)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of QUILMO&apos;s texts and help; the system&apos;s follows LANGUAGE, LC_MESSAGES and LANG</source>
        <translation>Die Sprache der Texte und der Hilfe von QUILMO; die des Systems richtet sich nach LANGUAGE, LC_MESSAGES und LANG</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>From the next start on</source>
        <translation>Ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Delay for steps below 0,1 kHz</source>
        <translation>Wartezeit für Schritte unter 0,1 kHz</translation>
    </message>
    <message>
        <source>Delay for steps of 0,1 to 1 kHz</source>
        <translation>Wartezeit für Schritte von 0,1 bis 1 kHz</translation>
    </message>
    <message>
        <source>Delay for steps of 1 to 10 kHz</source>
        <translation>Wartezeit für Schritte von 1 bis 10 kHz</translation>
    </message>
    <message>
        <source>Delay for steps of 10 kHz and more</source>
        <translation>Wartezeit für Schritte ab 10 kHz</translation>
    </message>
    <message>
        <source>rigctld port</source>
        <translation>rigctld-Port</translation>
    </message>
</context>
<context>
    <name>QuartzCalibration</name>
    <message>
        <source>The frequency the chip was set to must be above 0 kHz.</source>
        <translation>Die Frequenz, auf die der Chip eingestellt war, muss über 0 kHz liegen.</translation>
    </message>
    <message>
        <source>The measured frequency must be above 0 kHz.</source>
        <translation>Die gemessene Frequenz muss über 0 kHz liegen.</translation>
    </message>
    <message>
        <source>A correction of %1 ppm is beyond ±%2 ppm: check the frequencies entered. The quartz stays as it was.</source>
        <translation>Eine Korrektur um %1 ppm liegt jenseits von ±%2 ppm: Prüfen Sie die eingegebenen Frequenzen. Der Quarz bleibt, wie er war.</translation>
    </message>
    <message>
        <source>The corrected quartz lies outside %1..%2 kHz.</source>
        <translation>Der korrigierte Quarz liegt außerhalb von %1..%2 kHz.</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>no valid port</source>
        <translation>kein gültiger Port</translation>
    </message>
    <message>
        <source>The remote control port must be a number from 1 to 65535.</source>
        <translation>Der Port der Fernsteuerung muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>not listening</source>
        <translation>lauscht nicht</translation>
    </message>
    <message>
        <source>Remote control cannot listen on 127.0.0.1 port %1: %2.
Another program (rigctld?) may use that port: choose another on the Preferences page. QUILMO goes on without remote control.</source>
        <translation>Die Fernsteuerung kann nicht auf 127.0.0.1 Port %1 lauschen: %2.
Vielleicht benutzt ein anderes Programm (rigctld?) diesen Port: Wählen Sie auf der Seite Einstellungen einen anderen. QUILMO läuft ohne Fernsteuerung weiter.</translation>
    </message>
    <message>
        <source>listening on 127.0.0.1:%1</source>
        <translation>lauscht auf 127.0.0.1:%1</translation>
    </message>
</context>
<context>
    <name>Si5351Loader</name>
    <message>
        <source>The Si5351&apos;s crystal of %1 is outside 10 to 40 MHz.
Correct Quartz on the Configure page: 25000 or 27000 kHz on the usual boards.</source>
        <translation>Der Quarz des Si5351 mit %1 liegt außerhalb von 10 bis 40 MHz.
Berichtigen Sie Quarz auf der Seite Konfiguration: 25000 oder 27000 kHz auf den üblichen Platinen.</translation>
    </message>
    <message>
        <source>The Si5351 offers no crystal load capacitance of %1 pF.
Choose 6, 8 or 10 pF, as the crystal&apos;s data sheet asks.</source>
        <translation>Der Si5351 bietet keine Quarz-Lastkapazität von %1 pF.
Wählen Sie 6, 8 oder 10 pF, wie es das Datenblatt des Quarzes verlangt.</translation>
    </message>
    <message>
        <source>The Si5351 cannot make %1 on CLK%2: it makes 8 kHz to 160 MHz.
Choose a frequency in that range, or a plan that puts the dial into it.</source>
        <translation>Der Si5351 kann %1 an CLK%2 nicht erzeugen: Er erzeugt 8 kHz bis 160 MHz.
Wählen Sie eine Frequenz in diesem Bereich oder einen Plan, der die Skala dorthin legt.</translation>
    </message>
</context>
<context>
    <name>SimulatedChip</name>
    <message>
        <source>simulated chip</source>
        <translation>simulierter Chip</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über QUILMO</translation>
    </message>
    <message>
        <source>Program: QUILMO</source>
        <translation>Programm: QUILMO</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Version:  %1</translation>
    </message>
    <message>
        <source>Written by the QUILMO developers</source>
        <translation>Geschrieben von den QUILMO-Entwicklern</translation>
    </message>
    <message>
        <source>for radio amateurs and experimenters</source>
        <translation>für Funkamateure und Bastler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>f = W × clock / 2^bits</source>
        <translation>f = W × Takt / 2^Bits</translation>
    </message>
    <message>
        <source>Copyright © 2026 The QUILMO developers
QUILMO is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY, as far as the law allows.
Source code: %1</source>
        <translation>Copyright © 2026 Die QUILMO-Entwickler
QUILMO ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder später, weitergeben und verändern. Es kommt OHNE JEDE GEWÄHRLEISTUNG, soweit das Gesetz es zulässt.
Quellcode: %1</translation>
    </message>
</context>
<context>
    <name>TFormEditBands</name>
    <message>
        <source>Edit bands</source>
        <translation>Bänder bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Close this window without change</source>
        <translation>Dieses Fenster ohne Änderung schließen</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
</context>
<context>
    <name>TFrequencyDataBase</name>
    <message>
        <source>The frequency data base</source>
        <translation>Die Frequenzdatenbank</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Gqrx bookmarks (*.csv)</source>
        <translation>Gqrx-Lesezeichen (*.csv)</translation>
    </message>
    <message>
        <source>CSV files and Gqrx bookmarks (*.csv)</source>
        <translation>CSV-Dateien und Gqrx-Lesezeichen (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Data base</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Doubleclick to set Freq1</source>
        <translation>Doppelklick setzt Freq1</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Data bases number of records</source>
        <translation>Anzahl der Einträge der Datenbank</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Load database from file</source>
        <translation>Datenbank aus der Datei laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>Save data base to file</source>
        <translation>Datenbank in der Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Entf</translation>
    </message>
    <message>
        <source>Delete selected record(s)</source>
        <translation>Gewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Bitte eine Beschreibung eingeben</translation>
    </message>
    <message>
        <source>created</source>
        <translation>angelegt</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>read to its end</source>
        <translation>bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>the data base</source>
        <translation>der Datenbank</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>a Ctrl-Z character</source>
        <translation>einem Strg-Z-Zeichen</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Data base has changed. Save now?</source>
        <translation>Die Datenbank wurde geändert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>The data base entries kept in %1 could not be read: %2.</source>
        <translation>Die in %1 aufbewahrten Einträge der Datenbank ließen sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>When QUILMO was last ended by the system, the data base had changes that were not saved. They were kept in %1.
Take them back into the data base?</source>
        <translation>Als das System QUILMO zuletzt beendet hat, hatte die Datenbank ungespeicherte Änderungen. Sie wurden in %1 aufbewahrt.
Sollen sie wieder in die Datenbank übernommen werden?</translation>
    </message>
    <message>
        <source>The data base %1 could not be %2: %3.</source>
        <translation>Die Datenbank %1 konnte nicht %2 werden: %3.</translation>
    </message>
    <message>
        <source>Stored frequencies</source>
        <translation>Gespeicherte Frequenzen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 nach %2: %3</translation>
    </message>
    <message>
        <source>QUILMO could not save everything at its end:
%1
These files keep what they held before.</source>
        <translation>QUILMO konnte beim Beenden nicht alles speichern:
%1
Diese Dateien behalten ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>DDS chip controller V%1</source>
        <translation>DDS-Chip-Steuerung V%1</translation>
    </message>
    <message>
        <source>This page controls the DDS chips operation</source>
        <translation>Diese Seite steuert den Betrieb des DDS-Chips</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>D&amp;ata base</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber QUILMO</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Hinweise zeigen</translation>
    </message>
    <message>
        <source>Edit bands</source>
        <translation>Bänder bearbeiten</translation>
    </message>
    <message>
        <source>Edit frequency band list</source>
        <translation>Liste der Frequenzbänder bearbeiten</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.
QUILMO starts with its default settings and leaves that file alone.</source>
        <translation>Die Einstellungsdatei %1 lässt sich nicht lesen: %2.
QUILMO startet mit seinen Grundeinstellungen und lässt diese Datei unberührt.</translation>
    </message>
    <message>
        <source>the unsaved data base entries</source>
        <translation>die ungespeicherten Einträge der Datenbank</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>the bands</source>
        <translation>die Bänder</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>Only part of %1 %2 could be read: %3.</source>
        <translation>Von %1 %2 ließ sich nur ein Teil lesen: %3.</translation>
    </message>
    <message>
        <source> The text ends at %1; what follows it was not read.</source>
        <translation> Der Text endet bei %1; was danach folgt, wurde nicht gelesen.</translation>
    </message>
    <message>
        <source> 1 line longer than %1 characters was cut.</source>
        <translation> 1 Zeile mit mehr als %1 Zeichen wurde gekürzt.</translation>
    </message>
    <message>
        <source> %1 lines longer than %2 characters were cut.</source>
        <translation> %1 Zeilen mit mehr als %2 Zeichen wurden gekürzt.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The whole file is kept as %1 before QUILMO writes over it.</source>
        <translation><byte value="xd"/>Die ganze Datei wird als %1 aufbewahrt, bevor QUILMO sie überschreibt.</translation>
    </message>
</context>
<context>
    <name>TraceFilePort</name>
    <message>
        <source>trace file %1</source>
        <translation>Mitschnittdatei %1</translation>
    </message>
</context>
<context>
    <name>TransmitBound</name>
    <message>
        <source>Transmit lasted %1 and was switched off: QUILMO went back to receive.
For longer transmissions raise Minutes in section PTT of the settings file (at most %2).</source>
        <translation>Das Senden dauerte %1 und wurde abgeschaltet: QUILMO ist auf Empfang zurückgegangen.
Für längere Durchgänge erhöhen Sie Minutes im Abschnitt PTT der Einstellungsdatei (höchstens %2).</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>TuningAnnouncer</name>
    <message>
        <source>Sweep up from %1 kHz</source>
        <translation>Suchlauf aufwärts ab %1 kHz</translation>
    </message>
    <message>
        <source>Sweep down from %1 kHz</source>
        <translation>Suchlauf abwärts ab %1 kHz</translation>
    </message>
    <message>
        <source>Sweep stopped at %1 kHz</source>
        <translation>Suchlauf angehalten bei %1 kHz</translation>
    </message>
    <message>
        <source>Transmit on</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Transmit off</source>
        <translation>Senden aus</translation>
    </message>
    <message>
        <source>Band %1 to %2 kHz</source>
        <translation>Band %1 bis %2 kHz</translation>
    </message>
    <message>
        <source>Freq 1 %1 kHz</source>
        <translation>Freq 1 %1 kHz</translation>
    </message>
    <message>
        <source>Freq 0 %1 kHz</source>
        <translation>Freq 0 %1 kHz</translation>
    </message>
</context>
</TS>
