<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>You may display the symmetry elements, the equivalent positions, or both. Symmetry elements are represented using the International Tables symbols. Equivalent positions are shown by a circle (a comma marks the opposite handedness).

For all views, the origin is at the top left corner.
For monoclinic, b is the unique axis (β ≠ 90°).
Saving or printing produces ab, bc, and ac views.

There are multiple levels of File/Undo or CTRL-Z.</source>
        <translation>Sie können Symmetrieelemente, äquivalente Lagen oder beides anzeigen. Symmetrieelemente erscheinen mit den Symbolen der International Tables, äquivalente Lagen als Kreise (ein Komma kennzeichnet die andere Händigkeit).

In allen Ansichten liegt der Ursprung oben links.
Monoklin ist b die ausgezeichnete Achse (β ≠ 90°).
Speichern oder Drucken ergibt ab, bc und ac.

Datei/Rückgängig oder STRG-Z, auch mehrfach.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

 dark mode.</source>
        <translation>© 2021–2026 das Lehrprojekt Quarzel
Version %1  (64 Bit) HiDPI.

 Dunkelmodus.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

.</source>
        <translation>© 2021–2026 das Lehrprojekt Quarzel
Version %1  (64 Bit) HiDPI.

.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Quarzel ended before the diagram it showed was saved.</source>
        <translation>Quarzel wurde beendet, bevor das angezeigte Diagramm gespeichert war.</translation>
    </message>
    <message>
        <source>Restore brings that diagram back as it was; Discard lets it go.</source>
        <translation>Wiederherstellen holt dieses Diagramm zurück, wie es war; Verwerfen gibt es auf.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>DiagramFile</name>
    <message>
        <source>&quot;%1&quot; should be a whole number</source>
        <translation>„%1“ sollte eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of three numbers</source>
        <translation>„%1“ sollte eine Liste von drei Zahlen sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of texts</source>
        <translation>„%1“ sollte eine Liste von Texten sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a whole number from 0 to the number of entries</source>
        <translation>„%1“ sollte eine ganze Zahl von 0 bis zur Anzahl der Einträge sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the Display switches</source>
        <translation>„%1“ sollte die Schalter des Menüs Anzeige enthalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be true or false</source>
        <translation>„%1“ sollte true oder false sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a triclinic, monoclinic, orthorhombic or tetragonal type that a diagram can be built as</source>
        <translation>„%1“ sollte die Nummer eines triklinen, monoklinen, orthorhombischen oder tetragonalen Typs sein, als der sich ein Diagramm aufbauen lässt</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is not an element</source>
        <translation>Eintrag %1, „%2“, ist kein Element</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a monoclinic diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein monoklines Diagramm</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a triclinic diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein triklines Diagramm</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a tetragonal diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein tetragonales Diagramm</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in an orthorhombic diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein orthorhombisches Diagramm</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is one more than the %3 entries a diagram holds</source>
        <translation>Eintrag %1, „%2“, ist einer mehr als die %3 Einträge, die ein Diagramm fasst</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 symmetry operations</source>
        <translation>Eintrag %1, „%2“, würde dem Diagramm mehr als %3 Symmetrieoperationen geben</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 equivalent positions</source>
        <translation>Eintrag %1, „%2“, würde dem Diagramm mehr als %3 äquivalente Lagen geben</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, cannot be entered</source>
        <translation>Eintrag %1, „%2“, lässt sich nicht eingeben</translation>
    </message>
    <message>
        <source>it ends before the diagram does</source>
        <translation>sie endet vor dem Diagramm</translation>
    </message>
    <message>
        <source>it is nested deeper than any diagram</source>
        <translation>sie ist tiefer verschachtelt als jedes Diagramm</translation>
    </message>
    <message>
        <source>a character stands where a value should</source>
        <translation>ein Zeichen steht, wo ein Wert stehen sollte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where a value should</source>
        <translation>„%1“ steht, wo ein Wert stehen sollte</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>hier sollte ein Schlüssel in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation>der Schlüssel „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>a colon should follow the key &quot;%1&quot;</source>
        <translation>auf den Schlüssel „%1“ sollte ein Doppelpunkt folgen</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>hier sollte ein Komma oder eine schließende geschweifte Klammer stehen</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>hier sollte ein Komma oder eine schließende eckige Klammer stehen</translation>
    </message>
    <message>
        <source>a text is not closed by a quote before its line ends</source>
        <translation>ein Text wird vor dem Ende seiner Zeile nicht durch ein Anführungszeichen geschlossen</translation>
    </message>
    <message>
        <source>a text holds a control character, which JSON writes as an escape</source>
        <translation>ein Text enthält ein Steuerzeichen, das JSON als Escape-Sequenz schreibt</translation>
    </message>
    <message>
        <source>a text holds a backslash that starts no escape JSON knows</source>
        <translation>ein Text enthält einen Backslash, der keine Escape-Sequenz beginnt, die JSON kennt</translation>
    </message>
    <message>
        <source>a text holds \u without four hexadecimal digits after it</source>
        <translation>ein Text enthält \u ohne vier folgende Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>eine Zahl ist nicht so geschrieben, wie JSON Zahlen schreibt</translation>
    </message>
    <message>
        <source>something follows the end of the diagram</source>
        <translation>auf das Ende des Diagramms folgt noch etwas</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any diagram needs</source>
        <translation>sie ist größer als %1 MB, mehr als jedes Diagramm braucht</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not a Quarzel diagram</source>
        <translation>sie ist kein Quarzel-Diagramm</translation>
    </message>
    <message>
        <source>it has a key &quot;%1&quot;, which no diagram file has</source>
        <translation>sie hat einen Schlüssel „%1“, den keine Diagrammdatei hat</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>ihre Formatversion fehlt</translation>
    </message>
    <message>
        <source>it was written by a newer Quarzel (format version %1)</source>
        <translation>sie wurde von einem neueren Quarzel geschrieben (Formatversion %1)</translation>
    </message>
    <message>
        <source>its format version %1 is unknown</source>
        <translation>ihre Formatversion %1 ist unbekannt</translation>
    </message>
    <message>
        <source>its crystal system is missing</source>
        <translation>ihr Kristallsystem fehlt</translation>
    </message>
    <message>
        <source>its placement task does not name a triclinic, monoclinic, orthorhombic or tetragonal type, a position&apos;s letter and whether the task names it</source>
        <translation>ihre Platzierungsaufgabe nennt keinen triklinen, monoklinen, orthorhombischen oder tetragonalen Typ, keinen Buchstaben einer Lage und nicht, ob die Aufgabe sie nennt</translation>
    </message>
    <message>
        <source>it asks for two exercises at once</source>
        <translation>sie verlangt zwei Übungen zugleich</translation>
    </message>
    <message>
        <source>its starting point lies farther than %1 cells from the origin</source>
        <translation>ihr Startpunkt liegt weiter als %1 Zellen vom Ursprung entfernt</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A reason a file was refused, as a sentence of its own.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot;, &quot;tetragonal&quot;, &quot;trigonal&quot; or &quot;hexagonal&quot;</source>
        <translation>„%1“ sollte &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot;, &quot;tetragonal&quot;, &quot;trigonal&quot; oder &quot;hexagonal&quot; sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a trigonal type that a diagram can be built as</source>
        <translation>„%1“ sollte die Nummer eines trigonalen Typs sein, als der sich ein Diagramm aufbauen lässt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a hexagonal type that a diagram can be built as</source>
        <translation>„%1“ sollte die Nummer eines hexagonalen Typs sein, als der sich ein Diagramm aufbauen lässt</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a trigonal diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein trigonales Diagramm</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a hexagonal diagram</source>
        <translation>Eintrag %1, „%2“, gehört nicht in ein hexagonales Diagramm</translation>
    </message>
    <message>
        <source>its placement task does not name a trigonal type, a position&apos;s letter and whether the task names it</source>
        <translation>ihre Platzierungsaufgabe nennt keinen trigonalen Typ, keinen Buchstaben einer Lage und nicht, ob die Aufgabe sie nennt</translation>
    </message>
    <message>
        <source>its placement task does not name a hexagonal type, a position&apos;s letter and whether the task names it</source>
        <translation>ihre Platzierungsaufgabe nennt keinen hexagonalen Typ, keinen Buchstaben einer Lage und nicht, ob die Aufgabe sie nennt</translation>
    </message>
</context>
<context>
    <name>ElementDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>mirrors</source>
        <translation>Spiegelebenen</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegelebene</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>%1-Gleitspiegelebenen</translation>
    </message>
    <message>
        <source>%1-glide</source>
        <translation>%1-Gleitspiegelebene</translation>
    </message>
    <message>
        <source>n-glides</source>
        <translation>n-Gleitspiegelebenen</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>n-Gleitspiegelebene</translation>
    </message>
    <message>
        <source>e-glides (double glides)</source>
        <translation>e-Gleitspiegelebenen (doppelte Gleitspiegelebenen)</translation>
    </message>
    <message>
        <source>e-glide (double glide)</source>
        <translation>e-Gleitspiegelebene (doppelte Gleitspiegelebene)</translation>
    </message>
    <message>
        <source>2₁ screw axes</source>
        <translation>2₁-Schraubenachsen</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>2₁-Schraubenachse</translation>
    </message>
    <message>
        <source>2-fold rotation axes</source>
        <translation>zweizählige Drehachsen</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>zweizählige Drehachse</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>Inversionszentren</translation>
    </message>
    <message>
        <source>inversion centre 1̄</source>
        <translation>Inversionszentrum 1̄</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>An element without a direction at its place: &quot;inversion centre 1̄ at 0, 0, 0&quot;.</extracomment>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3</source>
        <extracomment>An element, its direction and its place: &quot;mirror ⟂ a at x = 0&quot;.</extracomment>
        <translation>%1 %2 bei %3</translation>
    </message>
    <message>
        <source>centering %1</source>
        <translation>Zentrierung %1</translation>
    </message>
    <message>
        <source>entered  %1</source>
        <translation>eingegeben  %1</translation>
    </message>
    <message>
        <source>implied  %1</source>
        <translation>abgeleitet  %1</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>The exercise ended: the diagram was opened from the Tables</source>
        <translation>Die Übung ist beendet: Das Diagramm wurde aus den International Tables geöffnet</translation>
    </message>
    <message>
        <source>The exercise is over. Choose another from the Symmetry menu.</source>
        <translation>Die Übung ist vorbei. Wählen Sie eine andere im Menü Symmetrie.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Es fehlt nichts.</translation>
    </message>
    <message>
        <source>The starting point is where the task asks.</source>
        <translation>Der Startpunkt liegt, wo die Aufgabe es verlangt.</translation>
    </message>
    <message>
        <source>right  %1</source>
        <translation>richtig  %1</translation>
    </message>
    <message>
        <source>wrong  %1: %2</source>
        <translation>falsch  %1: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Elements of one kind and their places: &quot;mirrors at x = 0&quot;.</extracomment>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1 has no mirror or glide planes %2</source>
        <translation>%1 hat keine Spiegel- oder Gleitspiegelebenen %2</translation>
    </message>
    <message>
        <source>%1 has no rotation or screw axes %2</source>
        <translation>%1 hat keine Dreh- oder Schraubenachsen %2</translation>
    </message>
    <message>
        <source>%1 has no inversion centres</source>
        <translation>%1 hat keine Inversionszentren</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 are %4</source>
        <translation>%1 hat keine %2 %3; ihre Ebenen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 are %4</source>
        <translation>%1 hat keine %2; ihre Ebenen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 are %4</source>
        <translation>%1 hat keine %2 %3; ihre Achsen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 are %4</source>
        <translation>%1 hat keine %2; ihre Achsen %3 sind %4</translation>
    </message>
    <message>
        <source>%1-fold rotation axes</source>
        <translation>%1-zählige Drehachsen</translation>
    </message>
    <message>
        <source>%1 screw axes</source>
        <translation>%1-Schraubenachsen</translation>
    </message>
    <message>
        <source>%1-fold rotoinversion axes</source>
        <translation>%1-zählige Drehinversionsachsen</translation>
    </message>
    <message>
        <source>mirrors</source>
        <translation>Spiegelebenen</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>%1-Gleitspiegelebenen</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>Inversionszentren</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Elements of one kind and the Tables&apos; lines for them: &quot;the mirrors m x,x,z and m 0,y,z&quot;.</extracomment>
        <translation>die %1 %2</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 nearest to it are %4</source>
        <translation>In %1 fehlt %2; die nächstgelegenen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are %4</source>
        <translation>In %1 fehlt %2; die %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 nearest to it are %5</source>
        <translation>In %1 fehlt %2; die nächstgelegenen %3 %4 sind %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are %5</source>
        <translation>In %1 fehlt %2; die %3 %4 sind %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 nearest to it are %4</source>
        <translation>%1 hat keine %2; ihre nächstgelegenen Achsen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 nearest to it are %4</source>
        <translation>%1 hat keine %2 %3; ihre nächstgelegenen Achsen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 nearest to it are %4</source>
        <translation>%1 hat keine %2; ihre nächstgelegenen Ebenen %3 sind %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 nearest to it are %4</source>
        <translation>%1 hat keine %2 %3; ihre nächstgelegenen Ebenen %3 sind %4</translation>
    </message>
    <message>
        <source>part of the %1 centering of %2: add the other translations by choosing %1</source>
        <translation>Teil der %1-Zentrierung von %2: Fügen Sie die übrigen Translationen hinzu, indem Sie %1 wählen</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its lattice is primitive</source>
        <translation>%1 hat keine Zentrierung %2; ihr Gitter ist primitiv</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its centering is %3</source>
        <translation>%1 hat keine Zentrierung %2; ihre Zentrierung ist %3</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are at %4</source>
        <translation>In %1 fehlt %2; die %3 liegen bei %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are at %5</source>
        <translation>In %1 fehlt %2; die %3 %4 liegen bei %5</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>An entry named in a list of those to remove: &quot;the mirror ⟂ c at z = 0&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 takes it out: remove it</source>
        <translation>
            <numerusform>Zu viel: Die Gruppe des Diagramms ist bei keinem Ursprung und in keiner Aufstellung eine Untergruppe von %1; %2 führt aus ihr hinaus: Entfernen Sie dieses Element</numerusform>
            <numerusform>Zu viel: Die Gruppe des Diagramms ist bei keinem Ursprung und in keiner Aufstellung eine Untergruppe von %1; %2 führen aus ihr hinaus: Entfernen Sie diese Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 take it out: remove them</source>
        <translation>
            <numerusform>Zu viel: Die Gruppe des Diagramms ist bei keinem Ursprung und in keiner Aufstellung eine Untergruppe von %1; %2 führt aus ihr hinaus: Entfernen Sie dieses Element</numerusform>
            <numerusform>Zu viel: Die Gruppe des Diagramms ist bei keinem Ursprung und in keiner Aufstellung eine Untergruppe von %1; %2 führen aus ihr hinaus: Entfernen Sie diese Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>This is %1 with its origin at %2; the exercise asks for the Tables&apos; setting and origin: move every element by %3</source>
        <translation>Das ist %1 mit dem Ursprung bei %2; die Übung verlangt Aufstellung und Ursprung der International Tables: Verschieben Sie jedes Element um %3</translation>
    </message>
    <message>
        <source>This is %1 in another setting; the exercise asks for the Tables&apos; setting</source>
        <translation>Das ist %1 in einer anderen Aufstellung; die Übung verlangt die Aufstellung der International Tables</translation>
    </message>
    <message>
        <source>Done: your diagram is %1 (No. %2)</source>
        <translation>Geschafft: Ihr Diagramm ist %1 (Nr. %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 operations generated, and %n that %3 lacks</source>
        <translation>
            <numerusform>%1 von %2 Operationen erzeugt und %n, die %3 nicht hat</numerusform>
            <numerusform>%1 von %2 Operationen erzeugt und %n, die %3 nicht hat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n operations generated</source>
        <translation>
            <numerusform>%1 von %n Operation erzeugt</numerusform>
            <numerusform>%1 von %n Operationen erzeugt</numerusform>
        </translation>
    </message>
    <message>
        <source>Build %1 (No. %2)</source>
        <translation>Bauen Sie %1 (Nr. %2)</translation>
    </message>
    <message>
        <source>Hint: remove the %1.</source>
        <translation>Tipp: %1 entfernen.</translation>
    </message>
    <message>
        <source>Hint: add the %1.</source>
        <translation>Tipp: %1 hinzufügen.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>You may not read it.</source>
        <translation>Sie dürfen sie nicht lesen.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Its name leads through too many links.</source>
        <translation>Ihr Name führt über zu viele Verknüpfungen.</translation>
    </message>
    <message>
        <source>Its name is too long.</source>
        <translation>Ihr Name ist zu lang.</translation>
    </message>
    <message>
        <source>The system has no room to open it now.</source>
        <translation>Das System hat gerade keinen Platz, sie zu öffnen.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a pipe, a device or a socket, which Quarzel does not read.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket, was Quarzel nicht liest.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any diagram needs.</source>
        <translation>Sie ist größer als %1 MB, mehr als jedes Diagramm braucht.</translation>
    </message>
    <message>
        <source>The system could not read it.</source>
        <translation>Das System konnte sie nicht lesen.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1, continued</source>
        <translation>%1, Fortsetzung</translation>
    </message>
    <message>
        <source>The %1 projection</source>
        <translation>Die Projektion %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>The page could not be started.</source>
        <translation>Die Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The page could not be continued on a new page.</source>
        <translation>Die Seite konnte nicht auf einer neuen Seite fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>Die Seite konnte nicht fertiggestellt werden.</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>centre at height 1/4</source>
        <translation>Zentrum bei 1/4</translation>
    </message>
    <message>
        <source>heights z, −z, ½+z, ½−z; a comma marks the opposite handedness</source>
        <translation>Höhen z, −z, ½+z, ½−z; ein Komma markiert die andere Händigkeit</translation>
    </message>
    <message>
        <source>implied by the group, not entered</source>
        <translation>abgeleitet, nicht eingegeben</translation>
    </message>
    <message>
        <source>Planes normal to the drawing</source>
        <translation>Ebenen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegelebene</translation>
    </message>
    <message>
        <source>glide out of the drawing</source>
        <translation>Gleitung aus der Ebene</translation>
    </message>
    <message>
        <source>glide along the line</source>
        <translation>Gleitung parallel</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>n-Gleitebene</translation>
    </message>
    <message>
        <source>e-glide</source>
        <translation>e-Gleitebene</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at height 1/4</source>
        <translation>Ebenen parallel zur Zeichenebene, in Höhe 1/4</translation>
    </message>
    <message>
        <source>glide up the drawing</source>
        <translation>Gleitung aufwärts</translation>
    </message>
    <message>
        <source>glide across the drawing</source>
        <translation>Gleitung seitwärts</translation>
    </message>
    <message>
        <source>Two-fold axes, in the drawing and normal to it</source>
        <translation>Zweizählige Achsen, in der Zeichenebene und senkrecht dazu</translation>
    </message>
    <message>
        <source>rotation axis</source>
        <translation>Drehachse</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>Schrauben­achse 2₁</translation>
    </message>
    <message>
        <source>with centre</source>
        <translation>mit Zentrum</translation>
    </message>
    <message>
        <source>Inversion centres, positions and implied elements</source>
        <translation>Inversionszentren, Lagen und abgeleitete Elemente</translation>
    </message>
    <message>
        <source>Four-fold axes normal to the drawing</source>
        <translation>Vierzählige Achsen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>4₁ screw axis</source>
        <translation>Schrauben­achse 4₁</translation>
    </message>
    <message>
        <source>4₂ screw axis</source>
        <translation>Schrauben­achse 4₂</translation>
    </message>
    <message>
        <source>4₃ screw axis</source>
        <translation>Schrauben­achse 4₃</translation>
    </message>
    <message>
        <source>Other axes normal to the drawing</source>
        <translation>Weitere Achsen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>−4 inversion axis</source>
        <translation>Inversions­achse −4</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>Drehachse 2</translation>
    </message>
    <message>
        <source>Two-fold axes in the drawing</source>
        <translation>Zweizählige Achsen in der Zeichenebene</translation>
    </message>
    <message>
        <source>diagonal rotation axis</source>
        <translation>diagonale Drehachse</translation>
    </message>
    <message>
        <source>diagonal 2₁ screw axis</source>
        <translation>diagonale 2₁-Schrauben­achse</translation>
    </message>
    <message>
        <source>Diagonal planes normal to the drawing</source>
        <translation>Diagonale Ebenen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>d-glide</source>
        <translation>d-Gleitebene</translation>
    </message>
    <message>
        <source>d-glides at 1/8 and 3/8</source>
        <translation>d-Ebenen bei 1/8, 3/8</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at 1/4</source>
        <translation>Ebenen parallel zur Zeichenebene, bei 1/4</translation>
    </message>
    <message>
        <source>Centres, positions and implied elements</source>
        <translation>Zentren, Lagen und abgeleitete Elemente</translation>
    </message>
    <message>
        <source>Three-fold axes normal to the drawing</source>
        <translation>Dreizählige Achsen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>3₁ screw axis</source>
        <translation>Schrauben­achse 3₁</translation>
    </message>
    <message>
        <source>3₂ screw axis</source>
        <translation>Schrauben­achse 3₂</translation>
    </message>
    <message>
        <source>−3 inversion axis</source>
        <translation>Inversions­achse −3</translation>
    </message>
    <message>
        <source>Six-fold axes normal to the drawing</source>
        <translation>Sechszählige Achsen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>6₁ screw axis</source>
        <translation>Schrauben­achse 6₁</translation>
    </message>
    <message>
        <source>6₂ screw axis</source>
        <translation>Schrauben­achse 6₂</translation>
    </message>
    <message>
        <source>6₃ screw axis</source>
        <translation>Schrauben­achse 6₃</translation>
    </message>
    <message>
        <source>More six-fold axes normal to the drawing</source>
        <translation>Weitere sechszählige Achsen</translation>
    </message>
    <message>
        <source>6₄ screw axis</source>
        <translation>Schrauben­achse 6₄</translation>
    </message>
    <message>
        <source>6₅ screw axis</source>
        <translation>Schrauben­achse 6₅</translation>
    </message>
    <message>
        <source>−6 inversion axis</source>
        <translation>Inversions­achse −6</translation>
    </message>
    <message>
        <source>Two-fold axes normal to the drawing</source>
        <translation>Zweizählige Achsen senkrecht zur Zeichenebene</translation>
    </message>
    <message>
        <source>rotation axis along b</source>
        <translation>Drehachse längs b</translation>
    </message>
    <message>
        <source>2₁ screw axis along b</source>
        <translation>Schrauben­achse 2₁ längs b</translation>
    </message>
    <message>
        <source>rotation axis along a + b</source>
        <translation>Drehachse längs a + b</translation>
    </message>
    <message>
        <source>2₁ screw axis along a + b</source>
        <translation>Schrauben­achse 2₁ längs a + b</translation>
    </message>
    <message>
        <source>Plane parallel to the drawing, and centres</source>
        <translation>Ebene parallel zur Zeichenebene, und Zentren</translation>
    </message>
    <message>
        <source>mirror at height 1/4</source>
        <translation>Spiegelebene in Höhe 1/4</translation>
    </message>
    <message>
        <source>Positions and implied elements</source>
        <translation>Lagen und abgeleitete Elemente</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Drucken (3 Seiten)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Bilder speichern (3 Dateien)</translation>
    </message>
    <message>
        <source>Open Diagram…</source>
        <translation>Diagramm öffnen…</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Save Diagram As…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <source>Save as Exercise…</source>
        <translation>Als Übung speichern…</translation>
    </message>
    <message>
        <source>Save Page…</source>
        <translation>Seite speichern…</translation>
    </message>
    <message>
        <source>Print Page…</source>
        <translation>Seite drucken…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelebene</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Gleitspiegelebene</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehachse</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Schraubenachse</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inversionszentrum</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Drehinversionsachse</translation>
    </message>
    <message>
        <source>Lattice centering</source>
        <translation>Gitterzentrierung</translation>
    </message>
    <message>
        <source>Space group from the Tables…</source>
        <translation>Raumgruppe aus den International Tables…</translation>
    </message>
    <message>
        <source>Exercise…</source>
        <translation>Übung…</translation>
    </message>
    <message>
        <source>Triclinic</source>
        <translation>Triklin</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoklin</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Orthorhombisch</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Tetragonal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>ab plane</source>
        <translation>Ebene ab</translation>
    </message>
    <message>
        <source>bc plane</source>
        <translation>Ebene bc</translation>
    </message>
    <message>
        <source>ca plane</source>
        <translation>Ebene ca</translation>
    </message>
    <message>
        <source>all three with key</source>
        <translation>alle drei mit Legende</translation>
    </message>
    <message>
        <source>symmetry elements</source>
        <translation>Symmetrieelemente</translation>
    </message>
    <message>
        <source>equivalent positions</source>
        <translation>äquivalente Lagen</translation>
    </message>
    <message>
        <source>all elements of the group</source>
        <translation>alle Elemente der Gruppe</translation>
    </message>
    <message>
        <source>position coordinates</source>
        <translation>Koordinaten der Lagen</translation>
    </message>
    <message>
        <source>space group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Trigonal</source>
        <translation>Trigonal</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonal</translation>
    </message>
</context>
<context>
    <name>Module1::SaveBusy</name>
    <message>
        <source>Drawing the pictures…</source>
        <translation>Die Bilder werden gezeichnet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Plots</source>
        <translation>Bilder speichern</translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Diagrams only</source>
        <translation>Nur Diagramme</translation>
    </message>
    <message>
        <source>Diagrams and operations</source>
        <translation>Diagramme und Operationen</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>Die ganze Seite</translation>
    </message>
    <message>
        <source>A blank page for an exercise</source>
        <translation>Eine leere Seite für eine Übung</translation>
    </message>
    <message>
        <source>What the page holds</source>
        <translation>Was die Seite enthält</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be between 1 and %3 pixels.</source>
        <translation>Ein Bild von %1 × %2 Pixeln lässt sich nicht erstellen: Jede Seite muss zwischen 1 und %3 Pixeln messen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>Für ein Bild von %1 × %2 Pixeln reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>Quarzel: the %1 projection</source>
        <translation>Quarzel: die Projektion %1</translation>
    </message>
    <message>
        <source>The drawing could not be made.</source>
        <translation>Die Zeichnung konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>starting point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>starting point in the general position, %1</source>
        <translation>Startpunkt in der allgemeinen Lage, %1</translation>
    </message>
    <message>
        <source>starting point on %1 (%2)</source>
        <translation>Startpunkt auf %1 (%2)</translation>
    </message>
    <message>
        <source>its place cannot be named</source>
        <translation>seine Lage lässt sich nicht benennen</translation>
    </message>
    <message>
        <source>the task asks for %1</source>
        <translation>die Aufgabe verlangt %1</translation>
    </message>
    <message>
        <source>the task asks for a position of multiplicity %1 with site symmetry %2</source>
        <translation>die Aufgabe verlangt eine Lage der Zähligkeit %1 mit der Lagesymmetrie %2</translation>
    </message>
    <message>
        <source>of multiplicity %1 but site symmetry %2; the task asks for %3</source>
        <translation>Zähligkeit %1, aber Lagesymmetrie %2; die Aufgabe verlangt %3</translation>
    </message>
    <message>
        <source>of multiplicity %1 and site symmetry %2; the task asks for multiplicity %3 with site symmetry %4</source>
        <translation>Zähligkeit %1 und Lagesymmetrie %2; die Aufgabe verlangt Zähligkeit %3 mit Lagesymmetrie %4</translation>
    </message>
    <message>
        <source>Done: the starting point lies on the general position, %1 of %2</source>
        <translation>Geschafft: Der Startpunkt liegt in der allgemeinen Lage, %1 von %2</translation>
    </message>
    <message>
        <source>Done: the starting point lies on %1 (%2) of %3</source>
        <translation>Geschafft: Der Startpunkt liegt auf %1 (%2) von %3</translation>
    </message>
    <message>
        <source>Place the starting point on position %1 of %2 (No. %3)</source>
        <translation>Setzen Sie den Startpunkt auf die Lage %1 von %2 (Nr. %3)</translation>
    </message>
    <message>
        <source>Place the starting point on a position of multiplicity %1 with site symmetry %2 in %3 (No. %4)</source>
        <translation>Setzen Sie den Startpunkt auf eine Lage der Zähligkeit %1 mit der Lagesymmetrie %2 in %3 (Nr. %4)</translation>
    </message>
    <message>
        <source>The diagram is no longer %1: undo the change or start the exercise again.</source>
        <translation>Das Diagramm ist nicht mehr %1: Machen Sie die Änderung rückgängig oder beginnen Sie die Übung neu.</translation>
    </message>
    <message>
        <source>%1 lies at %2: put %3.</source>
        <translation>%1 liegt bei %2: Setzen Sie %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3 and keep %4 free.</source>
        <translation>
            <numerusform>%1 liegt bei %2: Setzen Sie %3 und lassen Sie %4 frei.</numerusform>
            <numerusform>%1 liegt bei %2: Setzen Sie %3 und lassen Sie %4 frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3, and keep %4 free.</source>
        <translation>
            <numerusform>%1 liegt bei %2: Setzen Sie %3 und lassen Sie %4 frei.</numerusform>
            <numerusform>%1 liegt bei %2: Setzen Sie %3 und lassen Sie %4 frei.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The diagrams could not be printed.</source>
        <translation>Die Diagramme konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer did not take page %1.</source>
        <translation>Der Drucker hat Seite %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not finish the pages.</source>
        <translation>Der Drucker konnte die Seiten nicht fertigstellen.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 symmetry operations, the most it can hold.</source>
        <translation>Dieses Element würde dem Diagramm mehr als %1 Symmetrieoperationen geben; mehr fasst es nicht.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>This element does not belong in a diagram of this crystal system.</source>
        <translation>Dieses Element gehört nicht in ein Diagramm dieses Kristallsystems.</translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 equivalent positions, the most it can hold.</source>
        <translation>Dieses Element würde dem Diagramm mehr als %1 äquivalente Lagen geben; mehr fasst es nicht.</translation>
    </message>
    <message>
        <source>The diagram already holds %1 elements, the most it can hold.</source>
        <translation>Das Diagramm enthält schon %1 Elemente; mehr fasst es nicht.</translation>
    </message>
    <message>
        <source>Undo an element or start a new diagram to add another.</source>
        <translation>Machen Sie ein Element rückgängig oder beginnen Sie ein neues Diagramm, um ein weiteres hinzuzufügen.</translation>
    </message>
    <message>
        <source>Its only symmetry elements are inversion centres: P1 has none, P1̄ has them. The diagram is unchanged.</source>
        <translation>Seine einzigen Symmetrieelemente sind Inversionszentren: P1 hat keine, P1̄ hat sie. Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no mirror planes.</source>
        <translation>Ein trikliner Kristall hat keine Spiegelebenen.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no glide planes.</source>
        <translation>Ein trikliner Kristall hat keine Gleitspiegelebenen.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotation axes.</source>
        <translation>Ein trikliner Kristall hat keine Drehachsen.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no screw axes.</source>
        <translation>Ein trikliner Kristall hat keine Schraubenachsen.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotoinversion axes.</source>
        <translation>Ein trikliner Kristall hat keine Drehinversionsachsen.</translation>
    </message>
    <message>
        <source>A monoclinic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Ein monokliner Kristall hat keine vierzähligen Drehinversionsachsen.</translation>
    </message>
    <message>
        <source>A 4̄ axis belongs in a tetragonal diagram. The diagram is unchanged.</source>
        <translation>Eine 4̄-Achse gehört in ein tetragonales Diagramm. Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>An orthorhombic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Ein orthorhombischer Kristall hat keine vierzähligen Drehinversionsachsen.</translation>
    </message>
    <message>
        <source>From this starting position the diagram would have more than %1 equivalent positions, the most it can hold.</source>
        <translation>Von diesem Startpunkt aus hätte das Diagramm mehr als %1 äquivalente Lagen; so viele fasst es nicht.</translation>
    </message>
    <message>
        <source>The starting position is unchanged.</source>
        <translation>Der Startpunkt bleibt unverändert.</translation>
    </message>
    <message>
        <source>The diagram can place a starting position only within %1 cells of the origin: each coordinate must lie between -%1 and %1.</source>
        <translation>Das Diagramm kann einen Startpunkt nur im Umkreis von %1 Zellen um den Ursprung setzen: Jede Koordinate muss zwischen -%1 und %1 liegen.</translation>
    </message>
    <message>
        <source>A trigonal crystal has no 6-fold or 6̄ axes.</source>
        <translation>Ein trigonaler Kristall hat keine sechszähligen Achsen und keine 6̄-Achsen.</translation>
    </message>
    <message>
        <source>With this element its 3-fold axes would become 6-fold or 6̄ ones, which belong in a hexagonal diagram. The diagram is unchanged.</source>
        <translation>Mit diesem Element würden seine dreizähligen Achsen zu sechszähligen oder 6̄-Achsen, die in ein hexagonales Diagramm gehören. Das Diagramm bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.</source>
        <translation>Die Seite konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>SavePlots</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 cannot be saved.</source>
        <translation>%1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Its name asks for a file of the kind “%1”, which Quarzel does not write. Quarzel saves PNG pictures, SVG drawings and PDF documents: end the name with .png, .svg or .pdf, or leave the ending out.</source>
        <translation>Ihr Name verlangt eine Datei der Art „%1“, die Quarzel nicht schreibt. Quarzel speichert PNG-Bilder, SVG-Zeichnungen und PDF-Dokumente: Beenden Sie den Namen mit .png, .svg oder .pdf, oder lassen Sie die Endung weg.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 gibt es schon.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The pictures could not be made.</source>
        <translation>Die Bilder konnten nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>triclinic</source>
        <translation>triklin</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklin</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhombisch</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonal</translation>
    </message>
    <message>
        <source>trigonal</source>
        <translation>trigonal</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonal</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>Its d-glide planes lie at eighths of the cell, and the diagram&apos;s elements stand at quarters only.</source>
        <translation>Ihre d-Gleitspiegelebenen liegen bei Achteln der Zelle, und die Elemente des Diagramms stehen nur bei Vierteln.</translation>
    </message>
    <message>
        <source>Its unique axis is %1, and a monoclinic diagram has b as its unique axis.</source>
        <translation>Ihre ausgezeichnete Achse ist %1, und ein monoklines Diagramm hat b als ausgezeichnete Achse.</translation>
    </message>
    <message>
        <source>Its unique axis lies along no edge of the diagram&apos;s cell.</source>
        <translation>Ihre ausgezeichnete Achse liegt entlang keiner Kante der Zelle des Diagramms.</translation>
    </message>
    <message>
        <source>Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.</source>
        <translation>Ihr Gitter ist %1-zentriert, und ein monoklines Diagramm ist primitiv oder C-zentriert.</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, Ursprungswahl %2</translation>
    </message>
    <message>
        <source>%1, rhombohedral axes</source>
        <translation>%1, rhomboedrische Achsen</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>Die Verbindung ins Netz ist fehlgeschlagen.
Bitte prüfen Sie das Netzwerk oder öffnen Sie den Link in einem Browser.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Mit dem Link zur Aktualisierung stimmt etwas nicht.
Bitte öffnen Sie den Link in einem Browser.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.
Currently running in dark mode.</source>
        <translation>Sie verwenden Version %1.

Diese 64-Bit-Version von Quarzel ist aktuell.
Derzeit im Dunkelmodus.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.</source>
        <translation>Sie verwenden Version %1.

Diese 64-Bit-Version von Quarzel ist aktuell.</translation>
    </message>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>Die neueste Version ist %1.
Sie verwenden Version %2.

Neueste Version auf den Schreibtisch laden?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Sie verwenden Version %1,
die neuer ist als die Version %2 im Netz.</translation>
    </message>
    <message>
        <source>The archive could not be saved on the desktop.
Please use a browser to access link.</source>
        <translation>Das Archiv konnte nicht auf dem Schreibtisch gespeichert werden.
Bitte öffnen Sie den Link in einem Browser.</translation>
    </message>
    <message>
        <source>The download was unsuccessful; nothing was saved.
Please check network or use a browser to access link.</source>
        <translation>Das Herunterladen ist fehlgeschlagen; nichts wurde gespeichert.
Bitte prüfen Sie das Netzwerk oder öffnen Sie den Link in einem Browser.</translation>
    </message>
    <message>
        <source>The archive was saved on the desktop as %1.
It could not be opened; please open it from there.</source>
        <translation>Das Archiv wurde als %1 auf dem Schreibtisch gespeichert.
Es konnte nicht geöffnet werden; bitte öffnen Sie es von dort.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Its placement task asks for a position %1 that No. %2 does not have.</source>
        <translation>Ihre Platzierungsaufgabe verlangt eine Lage %1, die Nr. %2 nicht hat.</translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation>Quarzel</translation>
    </message>
    <message>
        <source>%1 — Quarzel</source>
        <translation>%1 — Quarzel</translation>
    </message>
    <message>
        <source>Print (1 page)</source>
        <translation>Drucken (1 Seite)</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Drucken (3 Seiten)</translation>
    </message>
    <message>
        <source>Save Plot (1 file)</source>
        <translation>Bild speichern (1 Datei)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Bilder speichern (3 Dateien)</translation>
    </message>
    <message>
        <source>Putting the element back would take the diagram past its limits.</source>
        <translation>Das Element zurückzuholen würde das Diagramm über seine Grenzen bringen.</translation>
    </message>
    <message>
        <source>From this starting point it would have more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>Von diesem Startpunkt aus hätte es mehr als %1 äquivalente Lagen. Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelebene</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Gleitspiegelebene</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehachse</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Schraubenachse</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Drehinversionsachse</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>Zentrierung</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Diagramm öffnen</translation>
    </message>
    <message>
        <source>Save as Exercise</source>
        <translation>Als Übung speichern</translation>
    </message>
    <message>
        <source>Which space group is to be built?</source>
        <translation>Welche Raumgruppe soll gebaut werden?</translation>
    </message>
    <message>
        <source>Include the elements entered so far?</source>
        <translation>Die bisher eingegebenen Elemente übernehmen?</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Leave Out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>exercise.quarzel</source>
        <translation>uebung.quarzel</translation>
    </message>
    <message>
        <source>Start a new diagram?</source>
        <translation>Ein neues Diagramm beginnen?</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Changing lattice types requires starting over.</source>
        <translation>Ein Wechsel des Gittertyps erfordert einen Neubeginn.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save the diagram before quitting?</source>
        <translation>Das Diagramm vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Its elements have never been saved.</source>
        <translation>Seine Elemente wurden nie gespeichert.</translation>
    </message>
    <message>
        <source>Quarzel diagrams (*.quarzel)</source>
        <translation>Quarzel-Diagramme (*.quarzel)</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>diagram.quarzel</source>
        <translation>diagramm.quarzel</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 projection</source>
        <extracomment>A canvas of the main window, by its projection&apos;s two axes: &quot;ab&quot;, &quot;bc&quot; or &quot;ca&quot;.</extracomment>
        <translation>Projektion %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>The symbols of the diagram&apos;s symmetry elements and positions, and what each stands for.</source>
        <translation>Die Symbole der Symmetrieelemente und Lagen des Diagramms und wofür jedes steht.</translation>
    </message>
    <message>
        <source>The %1 projection of %2.</source>
        <translation>Die Projektion %1 von %2.</translation>
    </message>
    <message>
        <source>The %1 projection. %2</source>
        <translation>Die Projektion %1. %2</translation>
    </message>
    <message>
        <source>Equivalent positions shown: %1.</source>
        <translation>Gezeigte äquivalente Lagen: %1.</translation>
    </message>
    <message>
        <source>Equivalent positions hidden.</source>
        <translation>Äquivalente Lagen ausgeblendet.</translation>
    </message>
</context>
<context>
    <name>WindowCenter</name>
    <message>
        <source>Select Centering</source>
        <translation>Zentrierung wählen</translation>
    </message>
    <message>
        <source>Which type of lattice centering?</source>
        <translation>Welche Art der Gitterzentrierung?</translation>
    </message>
</context>
<context>
    <name>WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation>Quarzel</translation>
    </message>
    <message>
        <source>© Quarzel<byte value="xd"/>
project</source>
        <translation>© Projekt<byte value="xd"/>
Quarzel</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Sie verwenden Version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Wird auf den Schreibtisch geladen...
Dieses Fenster schließt sich danach.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Address of the update folder</source>
        <translation>Adresse des Update-Ordners</translation>
    </message>
    <message>
        <source>To copy into a web browser</source>
        <translation>Zum Kopieren in einen Webbrowser</translation>
    </message>
</context>
<context>
    <name>WindowExercise</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Which space group is to be built? Choose one, or a level for a random one. Or place the starting point on a special position of a random group. The space-group window then marks what you do and gives a hint when asked.</source>
        <translation>Welche Raumgruppe soll gebaut werden? Wählen Sie eine oder eine Stufe für eine zufällige. Oder setzen Sie den Startpunkt auf eine spezielle Lage einer zufälligen Gruppe. Das Raumgruppenfenster bewertet dann, was Sie tun, und gibt auf Wunsch einen Tipp.</translation>
    </message>
    <message>
        <source>Any monoclinic P group</source>
        <translation>Beliebige monokline P-Gruppe</translation>
    </message>
    <message>
        <source>Any monoclinic C group</source>
        <translation>Beliebige monokline C-Gruppe</translation>
    </message>
    <message>
        <source>Any orthorhombic P group</source>
        <translation>Beliebige orthorhombische P-Gruppe</translation>
    </message>
    <message>
        <source>Any centred orthorhombic group</source>
        <translation>Beliebige zentrierte orthorhombische Gruppe</translation>
    </message>
    <message>
        <source>Any tetragonal group</source>
        <translation>Beliebige tetragonale Gruppe</translation>
    </message>
    <message>
        <source>Place the starting point: any group</source>
        <translation>Startpunkt setzen: beliebige Gruppe</translation>
    </message>
    <message>
        <source>Place the starting point on a named position</source>
        <translation>Startpunkt auf eine genannte Lage setzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Any trigonal group</source>
        <translation>Beliebige trigonale Gruppe</translation>
    </message>
    <message>
        <source>Any hexagonal group</source>
        <translation>Beliebige hexagonale Gruppe</translation>
    </message>
    <message>
        <source>Place the starting point: any trigonal group</source>
        <translation>Startpunkt setzen: beliebige trigonale Gruppe</translation>
    </message>
    <message>
        <source>Place the starting point: any hexagonal group</source>
        <translation>Startpunkt setzen: beliebige hexagonale Gruppe</translation>
    </message>
</context>
<context>
    <name>WindowGlide</name>
    <message>
        <source>Select Glide</source>
        <translation>Gleitung wählen</translation>
    </message>
    <message>
        <source>What is the direction of the translation?</source>
        <translation>In welche Richtung geht die Translation?</translation>
    </message>
</context>
<context>
    <name>WindowGroup</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (Nr. %2)</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, Ursprungswahl %2</translation>
    </message>
    <message>
        <source>Transformation to the standard setting: %1</source>
        <translation>Transformation in die Standardaufstellung: %1</translation>
    </message>
    <message>
        <source>Origin shift to the standard setting: %1, %2, %3</source>
        <translation>Ursprungsverschiebung in die Standardaufstellung: %1, %2, %3</translation>
    </message>
    <message>
        <source>The space group could not be named.</source>
        <translation>Die Raumgruppe konnte nicht benannt werden.</translation>
    </message>
    <message>
        <source>Symmetry operations</source>
        <translation>Symmetrieoperationen</translation>
    </message>
    <message>
        <source>For %1+ set</source>
        <translation>Für den Satz %1+</translation>
    </message>
    <message>
        <source>Symmetry elements</source>
        <translation>Symmetrieelemente</translation>
    </message>
    <message>
        <source>Equivalent positions of the starting point, as the diagram holds them</source>
        <translation>Äquivalente Lagen des Startpunkts, wie das Diagramm sie enthält</translation>
    </message>
    <message>
        <source>(a comma marks the positions of opposite handedness)</source>
        <translation>(ein Komma kennzeichnet die Lagen entgegengesetzter Händigkeit)</translation>
    </message>
    <message>
        <source>Point group %1 of order %2, Laue class %3, %4</source>
        <translation>Punktgruppe %1 der Ordnung %2, Laue-Klasse %3, %4</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Wyckoff-Lagen</translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation>Zähl.</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchst.</translation>
    </message>
    <message>
        <source>Site symmetry</source>
        <translation>Lagesymmetrie</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>The operations do not form a space group.</source>
        <translation>Die Operationen bilden keine Raumgruppe.</translation>
    </message>
    <message>
        <source>The other elements cannot make a diagram without this one.</source>
        <translation>Die übrigen Elemente ergeben ohne dieses kein Diagramm.</translation>
    </message>
    <message>
        <source>From this starting point they would make more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>Von diesem Startpunkt aus ergäben sie mehr als %1 äquivalente Lagen. Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Das Diagramm bleibt unverändert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected element; File → Undo puts it back</source>
        <translation>Entfernt das gewählte Element; Datei → Rückgängig holt es zurück</translation>
    </message>
    <message>
        <source>Space group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>The group&apos;s name and crystal class, its operations, symmetry elements and Wyckoff positions, and the equivalent positions of the starting point</source>
        <translation>Name und Kristallklasse der Gruppe, ihre Operationen, Symmetrieelemente und Wyckoff-Lagen und die äquivalenten Lagen des Startpunkts</translation>
    </message>
    <message>
        <source>Shows a hint for the diagram as it stands</source>
        <translation>Zeigt einen Hinweis zum Diagramm, wie es jetzt ist</translation>
    </message>
    <message>
        <source>Elements entered</source>
        <translation>Eingegebene Elemente</translation>
    </message>
    <message>
        <source>Remove or the Delete key takes the selected element out</source>
        <translation>Entfernen oder die Entf-Taste nimmt das ausgewählte Element heraus</translation>
    </message>
</context>
<context>
    <name>WindowIntro</name>
    <message>
        <source>Quarzel Diagrams</source>
        <translation>Quarzel-Diagramme</translation>
    </message>
    <message>
        <source>Monoclinic and Orthorhombic 
Quarzel Diagrams</source>
        <translation>Monokline und orthorhombische 
Quarzel-Diagramme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(Tastatur = Eingabe)</translation>
    </message>
</context>
<context>
    <name>WindowLine</name>
    <message>
        <source>Select Axis</source>
        <translation>Achse wählen</translation>
    </message>
    <message>
        <source>Which axis is normal to the mirror plane?</source>
        <translation>Welche Achse steht senkrecht auf der Spiegelebene?</translation>
    </message>
    <message>
        <source>What axis is parallel to the rotation axis?</source>
        <translation>Welche Achse ist parallel zur Drehachse?</translation>
    </message>
</context>
<context>
    <name>WindowLocation</name>
    <message>
        <source>Select Point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>Welche fraktionellen Koordinaten hat der Punkt?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Wyckoff ▸</source>
        <translation>Wyckoff ▸</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Wyckoff ▾</source>
        <translation>Wyckoff ▾</translation>
    </message>
    <message>
        <source>The group&apos;s positions could not be named.</source>
        <translation>Die Lagen der Gruppe konnten nicht benannt werden.</translation>
    </message>
    <message>
        <source>The point&apos;s Wyckoff position could not be found.</source>
        <translation>Die Wyckoff-Lage des Punkts wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The point is in the general position, %1.</source>
        <translation>Der Punkt liegt in der allgemeinen Lage, %1.</translation>
    </message>
    <message>
        <source>The point lies on %1 (site symmetry %2)</source>
        <translation>Der Punkt liegt auf %1 (Lagesymmetrie %2)</translation>
    </message>
    <message>
        <source>x coordinate</source>
        <translation>x-Koordinate</translation>
    </message>
    <message>
        <source>y coordinate</source>
        <translation>y-Koordinate</translation>
    </message>
    <message>
        <source>z coordinate</source>
        <translation>z-Koordinate</translation>
    </message>
    <message>
        <source>Puts back the starting point .1, .1, .1</source>
        <translation>Setzt den Startpunkt auf .1, .1, .1 zurück</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Wyckoff-Lagen</translation>
    </message>
    <message>
        <source>Shows the Wyckoff position the point lies on, and the group&apos;s positions to put it on</source>
        <translation>Zeigt die Wyckoff-Lage, auf der der Punkt liegt, und die Lagen der Gruppe, auf die er sich setzen lässt</translation>
    </message>
    <message>
        <source>Wyckoff position</source>
        <translation>Wyckoff-Lage</translation>
    </message>
    <message>
        <source>The position of the group to put the point on</source>
        <translation>Die Lage der Gruppe, auf die der Punkt gesetzt wird</translation>
    </message>
    <message>
        <source>Puts the point on the chosen Wyckoff position</source>
        <translation>Setzt den Punkt auf die gewählte Wyckoff-Lage</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Select Order</source>
        <translation>Zähligkeit wählen</translation>
    </message>
    <message>
        <source>Which screw axis is parallel to c?</source>
        <translation>Welche Schraubenachse ist parallel zu c?</translation>
    </message>
    <message>
        <source>What is the order of the rotation axis?</source>
        <translation>Welche Zähligkeit hat die Drehachse?</translation>
    </message>
    <message>
        <source>What is the order of the rotoinversion axis?</source>
        <translation>Welche Zähligkeit hat die Drehinversionsachse?</translation>
    </message>
</context>
<context>
    <name>WindowPlane</name>
    <message>
        <source>Select Plane</source>
        <translation>Ebene wählen</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis %1</source>
        <translation>Bei welcher fraktionellen Koordinate auf Achse %1</translation>
    </message>
    <message>
        <source>for the intersection of the plane?</source>
        <translation>schneidet die Ebene diese Achse?</translation>
    </message>
</context>
<context>
    <name>WindowPoint</name>
    <message>
        <source>Select Point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>What are the fractional coordinates in %1 plane</source>
        <extracomment>The plane&apos;s two axes: &quot;bc&quot;, &quot;ac&quot; or &quot;ab&quot;.</extracomment>
        <translation>Welche fraktionellen Koordinaten in der Ebene %1</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the</source>
        <translation>Welche fraktionellen Koordinaten hat der</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>Welche fraktionellen Koordinaten hat der Punkt?</translation>
    </message>
    <message>
        <source>inversion point of the rotoinversion axis?</source>
        <translation>Inversionspunkt der Drehinversionsachse?</translation>
    </message>
    <message>
        <source>for the intersection of the axis?</source>
        <translation>hat der Durchstoßpunkt der Achse?</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis c</source>
        <translation>Welche fraktionelle Koordinate längs der Achse c</translation>
    </message>
    <message>
        <source>for the height of the axis?</source>
        <translation>hat die Höhe der Achse?</translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Speichergröße mal Fenstergröße</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Zeitstempel drucken</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show step index</source>
        <translation>Schrittindex anzeigen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Saved and printed pictures carry the date and time</source>
        <translation>Gespeicherte und gedruckte Bilder tragen Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>The corner of each projection shows the operations and the centering</source>
        <translation>Die Ecke jeder Projektion zeigt die Operationen und die Zentrierung</translation>
    </message>
    <message>
        <source>The windows speak the language chosen at once.</source>
        <translation>Die Fenster sprechen die gewählte Sprache sofort.</translation>
    </message>
</context>
<context>
    <name>WindowTables</name>
    <message>
        <source>Space Groups from the Tables</source>
        <translation>Raumgruppen aus den International Tables</translation>
    </message>
    <message>
        <source>Type a number or a symbol, then press Enter or double-click a row: the group&apos;s diagram opens, entered as the Tables&apos; generators.</source>
        <translation>Geben Sie eine Nummer oder ein Symbol ein und drücken Sie die Eingabetaste, oder doppelklicken Sie eine Zeile: Das Diagramm der Gruppe öffnet sich, eingegeben als die Generatoren der International Tables.</translation>
    </message>
    <message>
        <source>Number or symbol, for example 14, P21/c or Cmca</source>
        <translation>Nummer oder Symbol, zum Beispiel 14, P21/c oder Cmca</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Full symbol</source>
        <translation>Vollständiges Symbol</translation>
    </message>
    <message>
        <source>Setting of</source>
        <translation>Aufstellung von</translation>
    </message>
    <message>
        <source>Cannot be built: %1 Enter opens the standard setting, %2, in its place.</source>
        <translation>Nicht darstellbar: %1 Die Eingabetaste öffnet stattdessen die Standardaufstellung %2.</translation>
    </message>
    <message>
        <source>Cannot be built: %1</source>
        <translation>Nicht darstellbar: %1</translation>
    </message>
    <message>
        <source>Number or symbol</source>
        <translation>Nummer oder Symbol</translation>
    </message>
    <message>
        <source>Space groups and settings of the Tables</source>
        <translation>Raumgruppen und Aufstellungen der International Tables</translation>
    </message>
    <message>
        <source>Enter or a double click opens the diagram of the current row</source>
        <translation>Eingabe oder ein Doppelklick öffnet das Diagramm der aktuellen Zeile</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, &quot;y and z&quot;; the earlier ones are joined by &quot;%1, %2&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
</TS>
