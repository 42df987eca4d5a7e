<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>You may display the symmetry elements, the equivalent positions, or both. Symmetry elements are represented using the International Tables symbols. Equivalent positions are shown by a circle (a comma marks the opposite handedness).

For all views, the origin is at the top left corner.
For monoclinic, b is the unique axis (β ≠ 90°).
Saving or printing produces ab, bc, and ac views.

There are multiple levels of File/Undo or CTRL-Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

 dark mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Quarzel ended before the diagram it showed was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore brings that diagram back as it was; Discard lets it go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramFile</name>
    <message>
        <source>&quot;%1&quot; should be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot; or &quot;tetragonal&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of three numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a whole number from 0 to the number of entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the Display switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a triclinic, monoclinic, orthorhombic or tetragonal type that a diagram can be built as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is not an element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a monoclinic diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a triclinic diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a tetragonal diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in an orthorhombic diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is one more than the %3 entries a diagram holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 symmetry operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 equivalent positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, cannot be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends before the diagram does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is nested deeper than any diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character stands where a value should</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where a value should</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colon should follow the key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text is not closed by a quote before its line ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text holds a control character, which JSON writes as an escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text holds a backslash that starts no escape JSON knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text holds \u without four hexadecimal digits after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something follows the end of the diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any diagram needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Quarzel diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a key &quot;%1&quot;, which no diagram file has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer Quarzel (format version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version %1 is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its crystal system is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its placement task does not name a triclinic, monoclinic, orthorhombic or tetragonal type, a position&apos;s letter and whether the task names it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it asks for two exercises at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its starting point lies farther than %1 cells from the origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A reason a file was refused, as a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>mirrors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n-glides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-glides (double glides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-glide (double glide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2₁ screw axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fold rotation axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inversion centre 1̄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>An element without a direction at its place: &quot;inversion centre 1̄ at 0, 0, 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 at %3</source>
        <extracomment>An element, its direction and its place: &quot;mirror ⟂ a at x = 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centering %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entered  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>implied  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>The exercise ended: the diagram was opened from the Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise is over. Choose another from the Symmetry menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting point is where the task asks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong  %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Elements of one kind and their places: &quot;mirrors at x = 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no mirror or glide planes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no rotation or screw axes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no inversion centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-fold rotation axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 screw axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-fold rotoinversion axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Elements of one kind and the Tables&apos; lines for them: &quot;the mirrors m x,x,z and m 0,y,z&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 nearest to it are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 nearest to it are %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 nearest to it are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 nearest to it are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 nearest to it are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 nearest to it are %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of the %1 centering of %2: add the other translations by choosing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no centering %2; its lattice is primitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no centering %2; its centering is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are at %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>An entry named in a list of those to remove: &quot;the mirror ⟂ c at z = 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 takes it out: remove it</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 take it out: remove them</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This is %1 with its origin at %2; the exercise asks for the Tables&apos; setting and origin: move every element by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is %1 in another setting; the exercise asks for the Tables&apos; setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: your diagram is %1 (No. %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 operations generated, and %n that %3 lacks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n operations generated</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Build %1 (No. %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: remove the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: add the %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name leads through too many links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system has no room to open it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not an ordinary file but a pipe, a device or a socket, which Quarzel does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any diagram needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system could not read it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1, continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be continued on a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>centre at height 1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heights z, −z, ½+z, ½−z; a comma marks the opposite handedness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>implied by the group, not entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glide out of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glide along the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at height 1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glide up the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glide across the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-fold axes, in the drawing and normal to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversion centres, positions and implied elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-fold axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4₂ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4₃ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−4 inversion axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-fold axes in the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagonal rotation axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagonal 2₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal planes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d-glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d-glides at 1/8 and 3/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at 1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centres, positions and implied elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-fold axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3₂ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−3 inversion axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six-fold axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6₁ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6₂ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6₃ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More six-fold axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6₄ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6₅ screw axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−6 inversion axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-fold axes normal to the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation axis along b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2₁ screw axis along b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation axis along a + b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2₁ screw axis along a + b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane parallel to the drawing, and centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror at height 1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions and implied elements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Diagram…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diagram As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Exercise…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Page…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Page…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lattice centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space group from the Tables…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triclinic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bc plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ca plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all three with key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symmetry elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equivalent positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all elements of the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module1::SaveBusy</name>
    <message>
        <source>Drawing the pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams and operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blank page for an exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the page holds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be between 1 and %3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel: the %1 projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting point in the general position, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting point on %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its place cannot be named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task asks for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task asks for a position of multiplicity %1 with site symmetry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of multiplicity %1 but site symmetry %2; the task asks for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of multiplicity %1 and site symmetry %2; the task asks for multiplicity %3 with site symmetry %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the starting point lies on the general position, %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the starting point lies on %1 (%2) of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the starting point on position %1 of %2 (No. %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the starting point on a position of multiplicity %1 with site symmetry %2 in %3 (No. %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram is no longer %1: undo the change or start the exercise again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies at %2: put %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3 and keep %4 free.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3, and keep %4 free.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The diagrams could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer did not take page %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 symmetry operations, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This element does not belong in a diagram of this crystal system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 equivalent positions, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram already holds %1 elements, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo an element or start a new diagram to add another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its only symmetry elements are inversion centres: P1 has none, P1̄ has them. The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triclinic crystal has no mirror planes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triclinic crystal has no glide planes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotation axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triclinic crystal has no screw axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotoinversion axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monoclinic crystal has no 4-fold rotoinversion axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4̄ axis belongs in a tetragonal diagram. The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An orthorhombic crystal has no 4-fold rotoinversion axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this starting position the diagram would have more than %1 equivalent positions, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting position is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram can place a starting position only within %1 cells of the origin: each coordinate must lie between -%1 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A trigonal crystal has no 6-fold or 6̄ axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this element its 3-fold axes would become 6-fold or 6̄ ones, which belong in a hexagonal diagram. The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePlots</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name asks for a file of the kind “%1”, which Quarzel does not write. Quarzel saves PNG pictures, SVG drawings and PDF documents: end the name with .png, .svg or .pdf, or leave the ending out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>triclinic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trigonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its d-glide planes lie at eighths of the cell, and the diagram&apos;s elements stand at quarters only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its unique axis is %1, and a monoclinic diagram has b as its unique axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its unique axis lies along no edge of the diagram&apos;s cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, rhombohedral axes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.
Currently running in dark mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive could not be saved on the desktop.
Please use a browser to access link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was unsuccessful; nothing was saved.
Please check network or use a browser to access link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive was saved on the desktop as %1.
It could not be opened; please open it from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Its placement task asks for a position %1 that No. %2 does not have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Quarzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (1 page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot (1 file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the element back would take the diagram past its limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this starting point it would have more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which space group is to be built?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the elements entered so far?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exercise.quarzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new diagram?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing lattice types requires starting over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the diagram before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its elements have never been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel diagrams (*.quarzel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagram.quarzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 projection</source>
        <extracomment>A canvas of the main window, by its projection&apos;s two axes: &quot;ab&quot;, &quot;bc&quot; or &quot;ca&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbols of the diagram&apos;s symmetry elements and positions, and what each stands for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 projection of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 projection. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent positions shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent positions hidden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCenter</name>
    <message>
        <source>Select Centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which type of lattice centering?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowDownload</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Quarzel<byte value="xd"/>
project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of the update folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To copy into a web browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowExercise</name>
    <message>
        <source>Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which space group is to be built? Choose one, or a level for a random one. Or place the starting point on a special position of a random group. The space-group window then marks what you do and gives a hint when asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any monoclinic P group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any monoclinic C group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any orthorhombic P group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any centred orthorhombic group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any tetragonal group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the starting point: any group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the starting point on a named position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowGlide</name>
    <message>
        <source>Select Glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the direction of the translation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowGroup</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation to the standard setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin shift to the standard setting: %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space group could not be named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For %1+ set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent positions of the starting point, as the diagram holds them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a comma marks the positions of opposite handedness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point group %1 of order %2, Laue class %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operations do not form a space group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other elements cannot make a diagram without this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this starting point they would make more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected element; File → Undo puts it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group&apos;s name and crystal class, its operations, symmetry elements and Wyckoff positions, and the equivalent positions of the starting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows a hint for the diagram as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove or the Delete key takes the selected element out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowIntro</name>
    <message>
        <source>Quarzel Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monoclinic and Orthorhombic 
Quarzel Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLine</name>
    <message>
        <source>Select Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which axis is normal to the mirror plane?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What axis is parallel to the rotation axis?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLocation</name>
    <message>
        <source>Select Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyckoff ▸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyckoff ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group&apos;s positions could not be named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point&apos;s Wyckoff position could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point is in the general position, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point lies on %1 (site symmetry %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the starting point .1, .1, .1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the Wyckoff position the point lies on, and the group&apos;s positions to put it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyckoff position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The position of the group to put the point on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the point on the chosen Wyckoff position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Select Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which screw axis is parallel to c?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the order of the rotation axis?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the order of the rotoinversion axis?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPlane</name>
    <message>
        <source>Select Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the intersection of the plane?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPoint</name>
    <message>
        <source>Select Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inversion point of the rotoinversion axis?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the height of the axis?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are the fractional coordinates in %1 plane</source>
        <extracomment>The plane&apos;s two axes: &quot;bc&quot;, &quot;ac&quot; or &quot;ab&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the intersection of the axis?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show step index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarzel speaks the language chosen from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The windows open now keep their words until then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved and printed pictures carry the date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The corner of each projection shows the operations and the centering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTables</name>
    <message>
        <source>Space Groups from the Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a number or a symbol, then press Enter or double-click a row: the group&apos;s diagram opens, entered as the Tables&apos; generators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number or symbol, for example 14, P21/c or Cmca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be built: %1 Enter opens the standard setting, %2, in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be built: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number or symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space groups and settings of the Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or a double click opens the diagram of the current row</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, &quot;y and z&quot;; the earlier ones are joined by &quot;%1, %2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
