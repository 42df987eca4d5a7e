<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>You may display the symmetry elements, the equivalent positions, or both. Symmetry elements are represented using the International Tables symbols. Equivalent positions are shown by a circle (a comma marks the opposite handedness).

For all views, the origin is at the top left corner.
For monoclinic, b is the unique axis (β ≠ 90°).
Saving or printing produces ab, bc, and ac views.

There are multiple levels of File/Undo or CTRL-Z.</source>
        <translation>Puede mostrar los elementos de simetría, las posiciones equivalentes o ambos. Los elementos de simetría llevan los símbolos de las Tablas Internacionales. Las posiciones equivalentes son círculos (una coma indica la quiralidad opuesta).

En todas las vistas, el origen está arriba a la izquierda.
En el monoclínico, b es el eje único (β ≠ 90°).
Al guardar o imprimir salen las vistas ab, bc y ac.

Archivo/Deshacer o CTRL-Z deshacen varios pasos.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

 dark mode.</source>
        <translation>© 2021–2026 el proyecto docente Quarzel
Versión %1  (64 bits) HiDPI.

 modo oscuro.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

.</source>
        <translation>© 2021–2026 el proyecto docente Quarzel
Versión %1  (64 bits) HiDPI.

.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Quarzel ended before the diagram it showed was saved.</source>
        <translation>Quarzel se cerró antes de guardar el diagrama que mostraba.</translation>
    </message>
    <message>
        <source>Restore brings that diagram back as it was; Discard lets it go.</source>
        <translation>Restaurar recupera ese diagrama tal como estaba; Descartar lo desecha.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>DiagramFile</name>
    <message>
        <source>&quot;%1&quot; should be a whole number</source>
        <translation>&quot;%1&quot; debería ser un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of three numbers</source>
        <translation>&quot;%1&quot; debería ser una lista de tres números</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of texts</source>
        <translation>&quot;%1&quot; debería ser una lista de textos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a whole number from 0 to the number of entries</source>
        <translation>&quot;%1&quot; debería ser un número entero de 0 al número de entradas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the Display switches</source>
        <translation>&quot;%1&quot; debería contener los interruptores del menú Vista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be true or false</source>
        <translation>&quot;%1&quot; debería ser true o false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a triclinic, monoclinic, orthorhombic or tetragonal type that a diagram can be built as</source>
        <translation>&quot;%1&quot; debería ser el número de un tipo triclínico, monoclínico, ortorrómbico o tetragonal que se pueda construir como diagrama</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is not an element</source>
        <translation>la entrada %1, &quot;%2&quot;, no es un elemento</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a monoclinic diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama monoclínico</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a triclinic diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama triclínico</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a tetragonal diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama tetragonal</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in an orthorhombic diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama ortorrómbico</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is one more than the %3 entries a diagram holds</source>
        <translation>la entrada %1, &quot;%2&quot;, supera en una las %3 entradas que admite un diagrama</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 symmetry operations</source>
        <translation>la entrada %1, &quot;%2&quot;, llevaría el diagrama a más de %3 operaciones de simetría</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 equivalent positions</source>
        <translation>la entrada %1, &quot;%2&quot;, llevaría el diagrama a más de %3 posiciones equivalentes</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, cannot be entered</source>
        <translation>la entrada %1, &quot;%2&quot;, no se puede introducir</translation>
    </message>
    <message>
        <source>it ends before the diagram does</source>
        <translation>termina antes que el diagrama</translation>
    </message>
    <message>
        <source>it is nested deeper than any diagram</source>
        <translation>está anidado a más profundidad que cualquier diagrama</translation>
    </message>
    <message>
        <source>a character stands where a value should</source>
        <translation>hay un carácter donde debería haber un valor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where a value should</source>
        <translation>&quot;%1&quot; está donde debería haber un valor</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>aquí debería haber una clave entre comillas</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation>la clave &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>a colon should follow the key &quot;%1&quot;</source>
        <translation>tras la clave &quot;%1&quot; deberían venir dos puntos</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>aquí debería haber una coma o una llave de cierre</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>aquí debería haber una coma o un corchete de cierre</translation>
    </message>
    <message>
        <source>a text is not closed by a quote before its line ends</source>
        <translation>un texto no se cierra con comillas antes de que acabe su línea</translation>
    </message>
    <message>
        <source>a text holds a control character, which JSON writes as an escape</source>
        <translation>un texto contiene un carácter de control, que JSON escribe como secuencia de escape</translation>
    </message>
    <message>
        <source>a text holds a backslash that starts no escape JSON knows</source>
        <translation>un texto contiene una barra invertida que no inicia ninguna secuencia de escape de JSON</translation>
    </message>
    <message>
        <source>a text holds \u without four hexadecimal digits after it</source>
        <translation>un texto contiene \u sin cuatro dígitos hexadecimales detrás</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>un número no está escrito como JSON escribe los números</translation>
    </message>
    <message>
        <source>something follows the end of the diagram</source>
        <translation>algo sigue al final del diagrama</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any diagram needs</source>
        <translation>ocupa más de %1 MB, más de lo que necesita cualquier diagrama</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it is not a Quarzel diagram</source>
        <translation>no es un diagrama de Quarzel</translation>
    </message>
    <message>
        <source>it has a key &quot;%1&quot;, which no diagram file has</source>
        <translation>tiene una clave &quot;%1&quot;, que ningún archivo de diagrama tiene</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>falta su versión de formato</translation>
    </message>
    <message>
        <source>it was written by a newer Quarzel (format version %1)</source>
        <translation>lo escribió un Quarzel más reciente (versión de formato %1)</translation>
    </message>
    <message>
        <source>its format version %1 is unknown</source>
        <translation>su versión de formato %1 es desconocida</translation>
    </message>
    <message>
        <source>its crystal system is missing</source>
        <translation>falta su sistema cristalino</translation>
    </message>
    <message>
        <source>its placement task does not name a triclinic, monoclinic, orthorhombic or tetragonal type, a position&apos;s letter and whether the task names it</source>
        <translation>su tarea de colocación no indica un tipo triclínico, monoclínico, ortorrómbico o tetragonal, la letra de una posición y si la tarea la nombra</translation>
    </message>
    <message>
        <source>it asks for two exercises at once</source>
        <translation>pide dos ejercicios a la vez</translation>
    </message>
    <message>
        <source>its starting point lies farther than %1 cells from the origin</source>
        <translation>su punto de partida está a más de %1 celdas del origen</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A reason a file was refused, as a sentence of its own.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot;, &quot;tetragonal&quot;, &quot;trigonal&quot; or &quot;hexagonal&quot;</source>
        <translation>&quot;%1&quot; debería ser &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot;, &quot;tetragonal&quot;, &quot;trigonal&quot; o &quot;hexagonal&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a trigonal type that a diagram can be built as</source>
        <translation>&quot;%1&quot; debería ser el número de un tipo trigonal que se pueda construir como diagrama</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a hexagonal type that a diagram can be built as</source>
        <translation>&quot;%1&quot; debería ser el número de un tipo hexagonal que se pueda construir como diagrama</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a trigonal diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama trigonal</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a hexagonal diagram</source>
        <translation>la entrada %1, &quot;%2&quot;, no cabe en un diagrama hexagonal</translation>
    </message>
    <message>
        <source>its placement task does not name a trigonal type, a position&apos;s letter and whether the task names it</source>
        <translation>su tarea de colocación no indica un tipo trigonal, la letra de una posición y si la tarea la nombra</translation>
    </message>
    <message>
        <source>its placement task does not name a hexagonal type, a position&apos;s letter and whether the task names it</source>
        <translation>su tarea de colocación no indica un tipo hexagonal, la letra de una posición y si la tarea la nombra</translation>
    </message>
</context>
<context>
    <name>ElementDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>mirrors</source>
        <translation>planos de simetría</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>plano de simetría</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>planos de deslizamiento %1</translation>
    </message>
    <message>
        <source>%1-glide</source>
        <translation>plano de deslizamiento %1</translation>
    </message>
    <message>
        <source>n-glides</source>
        <translation>planos de deslizamiento n</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>plano de deslizamiento n</translation>
    </message>
    <message>
        <source>e-glides (double glides)</source>
        <translation>planos de deslizamiento e (deslizamiento doble)</translation>
    </message>
    <message>
        <source>e-glide (double glide)</source>
        <translation>plano de deslizamiento e (deslizamiento doble)</translation>
    </message>
    <message>
        <source>2₁ screw axes</source>
        <translation>ejes helicoidales 2₁</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>eje helicoidal 2₁</translation>
    </message>
    <message>
        <source>2-fold rotation axes</source>
        <translation>ejes de rotación binarios</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>eje de rotación binario</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>centros de inversión</translation>
    </message>
    <message>
        <source>inversion centre 1̄</source>
        <translation>centro de inversión 1̄</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>An element without a direction at its place: &quot;inversion centre 1̄ at 0, 0, 0&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3</source>
        <extracomment>An element, its direction and its place: &quot;mirror ⟂ a at x = 0&quot;.</extracomment>
        <translation>%1 %2 en %3</translation>
    </message>
    <message>
        <source>centering %1</source>
        <translation>centrado %1</translation>
    </message>
    <message>
        <source>entered  %1</source>
        <translation>introducido  %1</translation>
    </message>
    <message>
        <source>implied  %1</source>
        <translation>implícito    %1</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>The exercise ended: the diagram was opened from the Tables</source>
        <translation>El ejercicio terminó: el diagrama se abrió desde las Tablas</translation>
    </message>
    <message>
        <source>The exercise is over. Choose another from the Symmetry menu.</source>
        <translation>El ejercicio ha terminado. Elija otro en el menú Simetría.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>No falta nada.</translation>
    </message>
    <message>
        <source>The starting point is where the task asks.</source>
        <translation>El punto de partida está donde pide la tarea.</translation>
    </message>
    <message>
        <source>right  %1</source>
        <translation>bien  %1</translation>
    </message>
    <message>
        <source>wrong  %1: %2</source>
        <translation>mal   %1: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Elements of one kind and their places: &quot;mirrors at x = 0&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 has no mirror or glide planes %2</source>
        <translation>%1 no tiene planos de simetría ni de deslizamiento %2</translation>
    </message>
    <message>
        <source>%1 has no rotation or screw axes %2</source>
        <translation>%1 no tiene ejes de rotación ni helicoidales %2</translation>
    </message>
    <message>
        <source>%1 has no inversion centres</source>
        <translation>%1 no tiene centros de inversión</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 are %4</source>
        <translation>%1 no tiene %2 %3; sus planos %3 son %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 are %4</source>
        <translation>%1 no tiene %2; sus planos %3 son %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 are %4</source>
        <translation>%1 no tiene %2 %3; sus ejes %3 son %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 are %4</source>
        <translation>%1 no tiene %2; sus ejes %3 son %4</translation>
    </message>
    <message>
        <source>%1-fold rotation axes</source>
        <translation>ejes de rotación de orden %1</translation>
    </message>
    <message>
        <source>%1 screw axes</source>
        <translation>ejes helicoidales %1</translation>
    </message>
    <message>
        <source>%1-fold rotoinversion axes</source>
        <translation>ejes de rotoinversión de orden %1</translation>
    </message>
    <message>
        <source>mirrors</source>
        <translation>planos de simetría</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>planos de deslizamiento %1</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>centros de inversión</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Elements of one kind and the Tables&apos; lines for them: &quot;the mirrors m x,x,z and m 0,y,z&quot;.</extracomment>
        <translation>los %1 %2</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 nearest to it are %4</source>
        <translation>%1 no tiene %2; sus %3 más próximos son %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are %4</source>
        <translation>%1 no tiene %2; sus %3 son %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 nearest to it are %5</source>
        <translation>%1 no tiene %2; sus %3 %4 más próximos son %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are %5</source>
        <translation>%1 no tiene %2; sus %3 %4 son %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 nearest to it are %4</source>
        <translation>%1 no tiene %2; sus ejes %3 más próximos son %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 nearest to it are %4</source>
        <translation>%1 no tiene %2 %3; sus ejes %3 más próximos son %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 nearest to it are %4</source>
        <translation>%1 no tiene %2; sus planos %3 más próximos son %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 nearest to it are %4</source>
        <translation>%1 no tiene %2 %3; sus planos %3 más próximos son %4</translation>
    </message>
    <message>
        <source>part of the %1 centering of %2: add the other translations by choosing %1</source>
        <translation>parte del centrado %1 de %2: añada las demás traslaciones eligiendo %1</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its lattice is primitive</source>
        <translation>%1 no tiene centrado %2; su red es primitiva</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its centering is %3</source>
        <translation>%1 no tiene centrado %2; su centrado es %3</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are at %4</source>
        <translation>%1 no tiene %2; sus %3 están en %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are at %5</source>
        <translation>%1 no tiene %2; sus %3 %4 están en %5</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>An entry named in a list of those to remove: &quot;the mirror ⟂ c at z = 0&quot;.</extracomment>
        <translation>el %1</translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 takes it out: remove it</source>
        <translation>
            <numerusform>Sobra algo: el grupo del diagrama no es subgrupo de %1 en ningún origen ni en ninguna orientación; %2 lo impide: quítelo</numerusform>
            <numerusform>Sobra algo: el grupo del diagrama no es subgrupo de %1 en ningún origen ni en ninguna orientación; %2 lo impiden: quítelos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 take it out: remove them</source>
        <translation>
            <numerusform>Sobra algo: el grupo del diagrama no es subgrupo de %1 en ningún origen ni en ninguna orientación; %2 lo impide: quítelo</numerusform>
            <numerusform>Sobra algo: el grupo del diagrama no es subgrupo de %1 en ningún origen ni en ninguna orientación; %2 lo impiden: quítelos</numerusform>
        </translation>
    </message>
    <message>
        <source>This is %1 with its origin at %2; the exercise asks for the Tables&apos; setting and origin: move every element by %3</source>
        <translation>Esto es %1 con el origen en %2; el ejercicio pide la orientación y el origen de las Tablas: desplace cada elemento en %3</translation>
    </message>
    <message>
        <source>This is %1 in another setting; the exercise asks for the Tables&apos; setting</source>
        <translation>Esto es %1 en otra orientación; el ejercicio pide la orientación de las Tablas</translation>
    </message>
    <message>
        <source>Done: your diagram is %1 (No. %2)</source>
        <translation>Hecho: su diagrama es %1 (n.º %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 operations generated, and %n that %3 lacks</source>
        <translation>
            <numerusform>%1 de %2 operaciones generadas, y %n que %3 no tiene</numerusform>
            <numerusform>%1 de %2 operaciones generadas, y %n que %3 no tiene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n operations generated</source>
        <translation>
            <numerusform>%1 de %n operación generada</numerusform>
            <numerusform>%1 de %n operaciones generadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Build %1 (No. %2)</source>
        <translation>Construya %1 (n.º %2)</translation>
    </message>
    <message>
        <source>Hint: remove the %1.</source>
        <translation>Pista: quite el %1.</translation>
    </message>
    <message>
        <source>Hint: add the %1.</source>
        <translation>Pista: añada el %1.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>You may not read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Its name leads through too many links.</source>
        <translation>Su nombre pasa por demasiados enlaces.</translation>
    </message>
    <message>
        <source>Its name is too long.</source>
        <translation>Su nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>The system has no room to open it now.</source>
        <translation>El sistema no tiene recursos para abrirlo ahora.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a pipe, a device or a socket, which Quarzel does not read.</source>
        <translation>No es un archivo normal sino una tubería, un dispositivo o un socket, que Quarzel no lee.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any diagram needs.</source>
        <translation>Ocupa más de %1 MB, más de lo que necesita cualquier diagrama.</translation>
    </message>
    <message>
        <source>The system could not read it.</source>
        <translation>El sistema no pudo leerlo.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1, continued</source>
        <translation>%1, continuación</translation>
    </message>
    <message>
        <source>The %1 projection</source>
        <translation>La proyección %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>The page could not be started.</source>
        <translation>No se pudo empezar la página.</translation>
    </message>
    <message>
        <source>The page could not be continued on a new page.</source>
        <translation>No se pudo continuar la página en una página nueva.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>No se pudo terminar la página.</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>centre at height 1/4</source>
        <translation>centro a la altura 1/4</translation>
    </message>
    <message>
        <source>heights z, −z, ½+z, ½−z; a comma marks the opposite handedness</source>
        <translation>alturas z, −z, ½+z, ½−z; una coma indica la quiralidad opuesta</translation>
    </message>
    <message>
        <source>implied by the group, not entered</source>
        <translation>implícito en el grupo, no introducido</translation>
    </message>
    <message>
        <source>Planes normal to the drawing</source>
        <translation>Planos perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espejo</translation>
    </message>
    <message>
        <source>glide out of the drawing</source>
        <translation>deslizamiento hacia fuera</translation>
    </message>
    <message>
        <source>glide along the line</source>
        <translation>deslizamiento paralelo</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>deslizamiento n</translation>
    </message>
    <message>
        <source>e-glide</source>
        <translation>deslizamiento e</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at height 1/4</source>
        <translation>Planos paralelos al dibujo, a la altura 1/4</translation>
    </message>
    <message>
        <source>glide up the drawing</source>
        <translation>deslizamiento vertical</translation>
    </message>
    <message>
        <source>glide across the drawing</source>
        <translation>deslizamiento horizontal</translation>
    </message>
    <message>
        <source>Two-fold axes, in the drawing and normal to it</source>
        <translation>Ejes binarios, en el dibujo y perpendiculares a él</translation>
    </message>
    <message>
        <source>rotation axis</source>
        <translation>eje de rotación</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>eje helicoidal 2₁</translation>
    </message>
    <message>
        <source>with centre</source>
        <translation>con centro</translation>
    </message>
    <message>
        <source>Inversion centres, positions and implied elements</source>
        <translation>Centros de inversión, posiciones y elementos implícitos</translation>
    </message>
    <message>
        <source>Four-fold axes normal to the drawing</source>
        <translation>Ejes cuaternarios perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>4₁ screw axis</source>
        <translation>eje helicoidal 4₁</translation>
    </message>
    <message>
        <source>4₂ screw axis</source>
        <translation>eje helicoidal 4₂</translation>
    </message>
    <message>
        <source>4₃ screw axis</source>
        <translation>eje helicoidal 4₃</translation>
    </message>
    <message>
        <source>Other axes normal to the drawing</source>
        <translation>Otros ejes perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>−4 inversion axis</source>
        <translation>eje de inversión −4</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>eje de rotación binario</translation>
    </message>
    <message>
        <source>Two-fold axes in the drawing</source>
        <translation>Ejes binarios en el dibujo</translation>
    </message>
    <message>
        <source>diagonal rotation axis</source>
        <translation>eje de rotación diagonal</translation>
    </message>
    <message>
        <source>diagonal 2₁ screw axis</source>
        <translation>eje helicoidal 2₁ diagonal</translation>
    </message>
    <message>
        <source>Diagonal planes normal to the drawing</source>
        <translation>Planos diagonales perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>d-glide</source>
        <translation>deslizamiento d</translation>
    </message>
    <message>
        <source>d-glides at 1/8 and 3/8</source>
        <translation>deslizamientos d en 1/8 y 3/8</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at 1/4</source>
        <translation>Planos paralelos al dibujo, en 1/4</translation>
    </message>
    <message>
        <source>Centres, positions and implied elements</source>
        <translation>Centros, posiciones y elementos implícitos</translation>
    </message>
    <message>
        <source>Three-fold axes normal to the drawing</source>
        <translation>Ejes ternarios perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>3₁ screw axis</source>
        <translation>eje helicoidal 3₁</translation>
    </message>
    <message>
        <source>3₂ screw axis</source>
        <translation>eje helicoidal 3₂</translation>
    </message>
    <message>
        <source>−3 inversion axis</source>
        <translation>eje de inversión −3</translation>
    </message>
    <message>
        <source>Six-fold axes normal to the drawing</source>
        <translation>Ejes senarios perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>6₁ screw axis</source>
        <translation>eje helicoidal 6₁</translation>
    </message>
    <message>
        <source>6₂ screw axis</source>
        <translation>eje helicoidal 6₂</translation>
    </message>
    <message>
        <source>6₃ screw axis</source>
        <translation>eje helicoidal 6₃</translation>
    </message>
    <message>
        <source>More six-fold axes normal to the drawing</source>
        <translation>Más ejes senarios perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>6₄ screw axis</source>
        <translation>eje helicoidal 6₄</translation>
    </message>
    <message>
        <source>6₅ screw axis</source>
        <translation>eje helicoidal 6₅</translation>
    </message>
    <message>
        <source>−6 inversion axis</source>
        <translation>eje de inversión −6</translation>
    </message>
    <message>
        <source>Two-fold axes normal to the drawing</source>
        <translation>Ejes binarios perpendiculares al dibujo</translation>
    </message>
    <message>
        <source>rotation axis along b</source>
        <translation>eje de rotación según b</translation>
    </message>
    <message>
        <source>2₁ screw axis along b</source>
        <translation>eje helicoidal 2₁ según b</translation>
    </message>
    <message>
        <source>rotation axis along a + b</source>
        <translation>eje de rotación según a + b</translation>
    </message>
    <message>
        <source>2₁ screw axis along a + b</source>
        <translation>eje helicoidal 2₁ según a + b</translation>
    </message>
    <message>
        <source>Plane parallel to the drawing, and centres</source>
        <translation>Plano paralelo al dibujo, y centros</translation>
    </message>
    <message>
        <source>mirror at height 1/4</source>
        <translation>espejo a la altura 1/4</translation>
    </message>
    <message>
        <source>Positions and implied elements</source>
        <translation>Posiciones y elementos implícitos</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Imprimir (3 páginas)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Guardar gráficos (3 archivos)</translation>
    </message>
    <message>
        <source>Open Diagram…</source>
        <translation>Abrir diagrama…</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Guardar diagrama</translation>
    </message>
    <message>
        <source>Save Diagram As…</source>
        <translation>Guardar diagrama como…</translation>
    </message>
    <message>
        <source>Save as Exercise…</source>
        <translation>Guardar como ejercicio…</translation>
    </message>
    <message>
        <source>Save Page…</source>
        <translation>Guardar página…</translation>
    </message>
    <message>
        <source>Print Page…</source>
        <translation>Imprimir página…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Plano de simetría</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Plano de deslizamiento</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Eje de rotación</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Eje helicoidal</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Centro de inversión</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Eje de rotoinversión</translation>
    </message>
    <message>
        <source>Lattice centering</source>
        <translation>Centrado de red</translation>
    </message>
    <message>
        <source>Space group from the Tables…</source>
        <translation>Grupo espacial de las Tablas…</translation>
    </message>
    <message>
        <source>Exercise…</source>
        <translation>Ejercicio…</translation>
    </message>
    <message>
        <source>Triclinic</source>
        <translation>Triclínico</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoclínico</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Ortorrómbico</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Tetragonal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>ab plane</source>
        <translation>plano ab</translation>
    </message>
    <message>
        <source>bc plane</source>
        <translation>plano bc</translation>
    </message>
    <message>
        <source>ca plane</source>
        <translation>plano ca</translation>
    </message>
    <message>
        <source>all three with key</source>
        <translation>los tres con leyenda</translation>
    </message>
    <message>
        <source>symmetry elements</source>
        <translation>elementos de simetría</translation>
    </message>
    <message>
        <source>equivalent positions</source>
        <translation>posiciones equivalentes</translation>
    </message>
    <message>
        <source>all elements of the group</source>
        <translation>todos los elementos del grupo</translation>
    </message>
    <message>
        <source>position coordinates</source>
        <translation>coordenadas de la posición</translation>
    </message>
    <message>
        <source>space group</source>
        <translation>grupo espacial</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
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
        <translation>Dibujando las imágenes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Plots</source>
        <translation>Guardar gráficos</translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Diagrams only</source>
        <translation>Solo los diagramas</translation>
    </message>
    <message>
        <source>Diagrams and operations</source>
        <translation>Diagramas y operaciones</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>La página completa</translation>
    </message>
    <message>
        <source>A blank page for an exercise</source>
        <translation>Una página en blanco para un ejercicio</translation>
    </message>
    <message>
        <source>What the page holds</source>
        <translation>Lo que contiene la página</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be between 1 and %3 pixels.</source>
        <translation>No se puede crear una imagen de %1 × %2 píxeles: cada lado debe medir entre 1 y %3 píxeles.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>No se pudo codificar la imagen como PNG.</translation>
    </message>
    <message>
        <source>Quarzel: the %1 projection</source>
        <translation>Quarzel: la proyección %1</translation>
    </message>
    <message>
        <source>The drawing could not be made.</source>
        <translation>No se pudo hacer el dibujo.</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>No. %1</source>
        <translation>n.º %1</translation>
    </message>
    <message>
        <source>starting point</source>
        <translation>punto de partida</translation>
    </message>
    <message>
        <source>starting point in the general position, %1</source>
        <translation>punto de partida en la posición general, %1</translation>
    </message>
    <message>
        <source>starting point on %1 (%2)</source>
        <translation>punto de partida en %1 (%2)</translation>
    </message>
    <message>
        <source>its place cannot be named</source>
        <translation>su lugar no se puede nombrar</translation>
    </message>
    <message>
        <source>the task asks for %1</source>
        <translation>la tarea pide %1</translation>
    </message>
    <message>
        <source>the task asks for a position of multiplicity %1 with site symmetry %2</source>
        <translation>la tarea pide una posición de multiplicidad %1 con simetría de sitio %2</translation>
    </message>
    <message>
        <source>of multiplicity %1 but site symmetry %2; the task asks for %3</source>
        <translation>de multiplicidad %1 pero simetría de sitio %2; la tarea pide %3</translation>
    </message>
    <message>
        <source>of multiplicity %1 and site symmetry %2; the task asks for multiplicity %3 with site symmetry %4</source>
        <translation>de multiplicidad %1 y simetría de sitio %2; la tarea pide multiplicidad %3 con simetría de sitio %4</translation>
    </message>
    <message>
        <source>Done: the starting point lies on the general position, %1 of %2</source>
        <translation>Hecho: el punto de partida está en la posición general, %1 de %2</translation>
    </message>
    <message>
        <source>Done: the starting point lies on %1 (%2) of %3</source>
        <translation>Hecho: el punto de partida está en %1 (%2) de %3</translation>
    </message>
    <message>
        <source>Place the starting point on position %1 of %2 (No. %3)</source>
        <translation>Coloque el punto de partida en la posición %1 de %2 (n.º %3)</translation>
    </message>
    <message>
        <source>Place the starting point on a position of multiplicity %1 with site symmetry %2 in %3 (No. %4)</source>
        <translation>Coloque el punto de partida en una posición de multiplicidad %1 con simetría de sitio %2 en %3 (n.º %4)</translation>
    </message>
    <message>
        <source>The diagram is no longer %1: undo the change or start the exercise again.</source>
        <translation>El diagrama ya no es %1: deshaga el cambio o empiece el ejercicio de nuevo.</translation>
    </message>
    <message>
        <source>%1 lies at %2: put %3.</source>
        <translation>%1 está en %2: ponga %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3 and keep %4 free.</source>
        <translation>
            <numerusform>%1 está en %2: ponga %3 y deje %4 sin fijar.</numerusform>
            <numerusform>%1 está en %2: ponga %3 y deje %4 sin fijar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3, and keep %4 free.</source>
        <translation>
            <numerusform>%1 está en %2: ponga %3, y deje %4 sin fijar.</numerusform>
            <numerusform>%1 está en %2: ponga %3, y deje %4 sin fijar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The diagrams could not be printed.</source>
        <translation>No se pudieron imprimir los diagramas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer did not take page %1.</source>
        <translation>La impresora no aceptó la página %1.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo poner en marcha la impresora.</translation>
    </message>
    <message>
        <source>The printer could not finish the pages.</source>
        <translation>La impresora no pudo terminar las páginas.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 symmetry operations, the most it can hold.</source>
        <translation>Este elemento llevaría el diagrama a más de %1 operaciones de simetría, el máximo que admite.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>This element does not belong in a diagram of this crystal system.</source>
        <translation>Este elemento no cabe en un diagrama de este sistema cristalino.</translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 equivalent positions, the most it can hold.</source>
        <translation>Este elemento llevaría el diagrama a más de %1 posiciones equivalentes, el máximo que admite.</translation>
    </message>
    <message>
        <source>The diagram already holds %1 elements, the most it can hold.</source>
        <translation>El diagrama ya contiene %1 elementos, el máximo que admite.</translation>
    </message>
    <message>
        <source>Undo an element or start a new diagram to add another.</source>
        <translation>Deshaga un elemento o empiece un diagrama nuevo para añadir otro.</translation>
    </message>
    <message>
        <source>Its only symmetry elements are inversion centres: P1 has none, P1̄ has them. The diagram is unchanged.</source>
        <translation>Sus únicos elementos de simetría son centros de inversión: P1 no tiene ninguno, P1̄ sí los tiene. El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no mirror planes.</source>
        <translation>Un cristal triclínico no tiene planos de simetría.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no glide planes.</source>
        <translation>Un cristal triclínico no tiene planos de deslizamiento.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotation axes.</source>
        <translation>Un cristal triclínico no tiene ejes de rotación.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no screw axes.</source>
        <translation>Un cristal triclínico no tiene ejes helicoidales.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotoinversion axes.</source>
        <translation>Un cristal triclínico no tiene ejes de rotoinversión.</translation>
    </message>
    <message>
        <source>A monoclinic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Un cristal monoclínico no tiene ejes de rotoinversión cuaternarios.</translation>
    </message>
    <message>
        <source>A 4̄ axis belongs in a tetragonal diagram. The diagram is unchanged.</source>
        <translation>Un eje 4̄ es propio de un diagrama tetragonal. El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>An orthorhombic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Un cristal ortorrómbico no tiene ejes de rotoinversión cuaternarios.</translation>
    </message>
    <message>
        <source>From this starting position the diagram would have more than %1 equivalent positions, the most it can hold.</source>
        <translation>Desde esta posición de partida el diagrama tendría más de %1 posiciones equivalentes, el máximo que admite.</translation>
    </message>
    <message>
        <source>The starting position is unchanged.</source>
        <translation>La posición de partida no ha cambiado.</translation>
    </message>
    <message>
        <source>The diagram can place a starting position only within %1 cells of the origin: each coordinate must lie between -%1 and %1.</source>
        <translation>El diagrama solo puede colocar una posición de partida a menos de %1 celdas del origen: cada coordenada debe estar entre -%1 y %1.</translation>
    </message>
    <message>
        <source>A trigonal crystal has no 6-fold or 6̄ axes.</source>
        <translation>Un cristal trigonal no tiene ejes senarios ni ejes 6̄.</translation>
    </message>
    <message>
        <source>With this element its 3-fold axes would become 6-fold or 6̄ ones, which belong in a hexagonal diagram. The diagram is unchanged.</source>
        <translation>Con este elemento sus ejes ternarios se volverían senarios o 6̄, que pertenecen a un diagrama hexagonal. El diagrama no cambia.</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Guardar página</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.</source>
        <translation>No se pudo guardar la página como %1.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>No se pudo imprimir la página.</translation>
    </message>
</context>
<context>
    <name>SavePlots</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 cannot be saved.</source>
        <translation>No se puede guardar %1.</translation>
    </message>
    <message>
        <source>Its name asks for a file of the kind “%1”, which Quarzel does not write. Quarzel saves PNG pictures, SVG drawings and PDF documents: end the name with .png, .svg or .pdf, or leave the ending out.</source>
        <translation>Su nombre pide un archivo del tipo “%1”, que Quarzel no escribe. Quarzel guarda imágenes PNG, dibujos SVG y documentos PDF: termine el nombre en .png, .svg o .pdf, u omita la terminación.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>No se pudo guardar la imagen como %1.</translation>
    </message>
    <message>
        <source>The pictures could not be made.</source>
        <translation>No se pudieron crear las imágenes.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>triclinic</source>
        <translation>triclínico</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoclínico</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorrómbico</translation>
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
        <translation>cúbico</translation>
    </message>
    <message>
        <source>Its d-glide planes lie at eighths of the cell, and the diagram&apos;s elements stand at quarters only.</source>
        <translation>Sus planos de deslizamiento d están en octavos de la celda, y los elementos del diagrama solo ocupan cuartos.</translation>
    </message>
    <message>
        <source>Its unique axis is %1, and a monoclinic diagram has b as its unique axis.</source>
        <translation>Su eje único es %1, y un diagrama monoclínico tiene b como eje único.</translation>
    </message>
    <message>
        <source>Its unique axis lies along no edge of the diagram&apos;s cell.</source>
        <translation>Su eje único no sigue ninguna arista de la celda del diagrama.</translation>
    </message>
    <message>
        <source>Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.</source>
        <translation>Su red está centrada en %1, y un diagrama monoclínico es primitivo o centrado en C.</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, elección de origen %2</translation>
    </message>
    <message>
        <source>%1, rhombohedral axes</source>
        <translation>%1, ejes romboédricos</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>La conexión web no tuvo éxito.
Compruebe la red o use un navegador para abrir el enlace.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Hay un problema con el enlace de actualización.
Use un navegador para abrir el enlace.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.
Currently running in dark mode.</source>
        <translation>Está usando la versión %1.

Esta versión de 64 bits de Quarzel está actualizada.
Funciona en modo oscuro.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.</source>
        <translation>Está usando la versión %1.

Esta versión de 64 bits de Quarzel está actualizada.</translation>
    </message>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>La versión más reciente es %1.
Está usando la versión %2.

¿Descargar la última versión en el escritorio?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Está usando la versión %1,
más reciente que la %2 en línea.</translation>
    </message>
    <message>
        <source>The archive could not be saved on the desktop.
Please use a browser to access link.</source>
        <translation>No se pudo guardar el archivo en el escritorio.
Use un navegador para abrir el enlace.</translation>
    </message>
    <message>
        <source>The download was unsuccessful; nothing was saved.
Please check network or use a browser to access link.</source>
        <translation>La descarga no tuvo éxito; no se guardó nada.
Compruebe la red o use un navegador para abrir el enlace.</translation>
    </message>
    <message>
        <source>The archive was saved on the desktop as %1.
It could not be opened; please open it from there.</source>
        <translation>El archivo se guardó en el escritorio como %1.
No se pudo abrir; ábralo desde allí.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Its placement task asks for a position %1 that No. %2 does not have.</source>
        <translation>Su tarea de colocación pide una posición %1 que el n.º %2 no tiene.</translation>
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
        <translation>Imprimir (1 página)</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Imprimir (3 páginas)</translation>
    </message>
    <message>
        <source>Save Plot (1 file)</source>
        <translation>Guardar gráfico (1 archivo)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Guardar gráficos (3 archivos)</translation>
    </message>
    <message>
        <source>Putting the element back would take the diagram past its limits.</source>
        <translation>Volver a poner el elemento llevaría el diagrama más allá de sus límites.</translation>
    </message>
    <message>
        <source>From this starting point it would have more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>Desde este punto de partida tendría más de %1 posiciones equivalentes. El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Plano de simetría</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Plano de deslizamiento</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Eje de rotación</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Eje helicoidal</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Eje de rotoinversión</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Abrir diagrama</translation>
    </message>
    <message>
        <source>Save as Exercise</source>
        <translation>Guardar como ejercicio</translation>
    </message>
    <message>
        <source>Which space group is to be built?</source>
        <translation>¿Qué grupo espacial hay que construir?</translation>
    </message>
    <message>
        <source>Include the elements entered so far?</source>
        <translation>¿Incluir los elementos introducidos hasta ahora?</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Leave Out</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>exercise.quarzel</source>
        <translation>ejercicio.quarzel</translation>
    </message>
    <message>
        <source>Start a new diagram?</source>
        <translation>¿Empezar un diagrama nuevo?</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Changing lattice types requires starting over.</source>
        <translation>Cambiar el tipo de red obliga a empezar de nuevo.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save the diagram before quitting?</source>
        <translation>¿Guardar el diagrama antes de salir?</translation>
    </message>
    <message>
        <source>Its elements have never been saved.</source>
        <translation>Sus elementos nunca se han guardado.</translation>
    </message>
    <message>
        <source>Quarzel diagrams (*.quarzel)</source>
        <translation>Diagramas de Quarzel (*.quarzel)</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Guardar diagrama</translation>
    </message>
    <message>
        <source>diagram.quarzel</source>
        <translation>diagrama.quarzel</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
    <message>
        <source>%1 projection</source>
        <extracomment>A canvas of the main window, by its projection&apos;s two axes: &quot;ab&quot;, &quot;bc&quot; or &quot;ca&quot;.</extracomment>
        <translation>Proyección %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>The symbols of the diagram&apos;s symmetry elements and positions, and what each stands for.</source>
        <translation>Los símbolos de los elementos de simetría y las posiciones del diagrama, y lo que representa cada uno.</translation>
    </message>
    <message>
        <source>The %1 projection of %2.</source>
        <translation>La proyección %1 de %2.</translation>
    </message>
    <message>
        <source>The %1 projection. %2</source>
        <translation>La proyección %1. %2</translation>
    </message>
    <message>
        <source>Equivalent positions shown: %1.</source>
        <translation>Posiciones equivalentes mostradas: %1.</translation>
    </message>
    <message>
        <source>Equivalent positions hidden.</source>
        <translation>Posiciones equivalentes ocultas.</translation>
    </message>
</context>
<context>
    <name>WindowCenter</name>
    <message>
        <source>Select Centering</source>
        <translation>Elegir centrado</translation>
    </message>
    <message>
        <source>Which type of lattice centering?</source>
        <translation>¿Qué tipo de centrado de red?</translation>
    </message>
</context>
<context>
    <name>WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation>Quarzel</translation>
    </message>
    <message>
        <source>© Quarzel<byte value="xd"/>
project</source>
        <translation>© Equipo<byte value="xd"/>
Quarzel</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Está usando la versión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Descargando en el escritorio...
Esta ventana se cerrará al terminar.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Address of the update folder</source>
        <translation>Dirección de la carpeta de actualizaciones</translation>
    </message>
    <message>
        <source>To copy into a web browser</source>
        <translation>Para copiarla en un navegador web</translation>
    </message>
</context>
<context>
    <name>WindowExercise</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Which space group is to be built? Choose one, or a level for a random one. Or place the starting point on a special position of a random group. The space-group window then marks what you do and gives a hint when asked.</source>
        <translation>¿Qué grupo espacial hay que construir? Elija uno, o un nivel para uno al azar. O coloque el punto de partida en una posición especial de un grupo al azar. La ventana del grupo espacial corrige lo que hace y da una pista cuando se le pide.</translation>
    </message>
    <message>
        <source>Any monoclinic P group</source>
        <translation>Cualquier grupo monoclínico P</translation>
    </message>
    <message>
        <source>Any monoclinic C group</source>
        <translation>Cualquier grupo monoclínico C</translation>
    </message>
    <message>
        <source>Any orthorhombic P group</source>
        <translation>Cualquier grupo ortorrómbico P</translation>
    </message>
    <message>
        <source>Any centred orthorhombic group</source>
        <translation>Cualquier grupo ortorrómbico centrado</translation>
    </message>
    <message>
        <source>Any tetragonal group</source>
        <translation>Cualquier grupo tetragonal</translation>
    </message>
    <message>
        <source>Place the starting point: any group</source>
        <translation>Colocar el punto de partida: cualquier grupo</translation>
    </message>
    <message>
        <source>Place the starting point on a named position</source>
        <translation>Colocar el punto de partida en una posición nombrada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Any trigonal group</source>
        <translation>Cualquier grupo trigonal</translation>
    </message>
    <message>
        <source>Any hexagonal group</source>
        <translation>Cualquier grupo hexagonal</translation>
    </message>
    <message>
        <source>Place the starting point: any trigonal group</source>
        <translation>Colocar el punto inicial: cualquier grupo trigonal</translation>
    </message>
    <message>
        <source>Place the starting point: any hexagonal group</source>
        <translation>Colocar el punto inicial: cualquier grupo hexagonal</translation>
    </message>
</context>
<context>
    <name>WindowGlide</name>
    <message>
        <source>Select Glide</source>
        <translation>Elegir deslizamiento</translation>
    </message>
    <message>
        <source>What is the direction of the translation?</source>
        <translation>¿Cuál es la dirección de la traslación?</translation>
    </message>
</context>
<context>
    <name>WindowGroup</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (n.º %2)</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, elección de origen %2</translation>
    </message>
    <message>
        <source>Transformation to the standard setting: %1</source>
        <translation>Transformación a la orientación estándar: %1</translation>
    </message>
    <message>
        <source>Origin shift to the standard setting: %1, %2, %3</source>
        <translation>Desplazamiento del origen a la orientación estándar: %1, %2, %3</translation>
    </message>
    <message>
        <source>The space group could not be named.</source>
        <translation>No se pudo nombrar el grupo espacial.</translation>
    </message>
    <message>
        <source>Symmetry operations</source>
        <translation>Operaciones de simetría</translation>
    </message>
    <message>
        <source>For %1+ set</source>
        <translation>Para el conjunto %1+</translation>
    </message>
    <message>
        <source>Symmetry elements</source>
        <translation>Elementos de simetría</translation>
    </message>
    <message>
        <source>Equivalent positions of the starting point, as the diagram holds them</source>
        <translation>Posiciones equivalentes del punto de partida, tal como las contiene el diagrama</translation>
    </message>
    <message>
        <source>(a comma marks the positions of opposite handedness)</source>
        <translation>(una coma indica las posiciones de quiralidad opuesta)</translation>
    </message>
    <message>
        <source>Point group %1 of order %2, Laue class %3, %4</source>
        <translation>Grupo puntual %1 de orden %2, clase de Laue %3, %4</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Posiciones de Wyckoff</translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation>Mult.</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Site symmetry</source>
        <translation>Sim. de sitio</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>The operations do not form a space group.</source>
        <translation>Las operaciones no forman un grupo espacial.</translation>
    </message>
    <message>
        <source>The other elements cannot make a diagram without this one.</source>
        <translation>Los demás elementos no pueden formar un diagrama sin este.</translation>
    </message>
    <message>
        <source>From this starting point they would make more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>Desde este punto de partida formarían más de %1 posiciones equivalentes. El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>El diagrama no ha cambiado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Grupo espacial</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the selected element; File → Undo puts it back</source>
        <translation>Quita el elemento seleccionado; Archivo → Deshacer lo recupera</translation>
    </message>
    <message>
        <source>Space group</source>
        <translation>Grupo espacial</translation>
    </message>
    <message>
        <source>The group&apos;s name and crystal class, its operations, symmetry elements and Wyckoff positions, and the equivalent positions of the starting point</source>
        <translation>El nombre y la clase cristalina del grupo, sus operaciones, elementos de simetría y posiciones de Wyckoff, y las posiciones equivalentes del punto de partida</translation>
    </message>
    <message>
        <source>Shows a hint for the diagram as it stands</source>
        <translation>Muestra una pista para el diagrama tal como está</translation>
    </message>
    <message>
        <source>Elements entered</source>
        <translation>Elementos introducidos</translation>
    </message>
    <message>
        <source>Remove or the Delete key takes the selected element out</source>
        <translation>Quitar o la tecla Supr elimina el elemento seleccionado</translation>
    </message>
</context>
<context>
    <name>WindowIntro</name>
    <message>
        <source>Quarzel Diagrams</source>
        <translation>Diagramas Quarzel</translation>
    </message>
    <message>
        <source>Monoclinic and Orthorhombic 
Quarzel Diagrams</source>
        <translation>Diagramas Quarzel 
monoclínicos y ortorrómbicos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(teclado = Intro)</translation>
    </message>
</context>
<context>
    <name>WindowLine</name>
    <message>
        <source>Select Axis</source>
        <translation>Elegir eje</translation>
    </message>
    <message>
        <source>Which axis is normal to the mirror plane?</source>
        <translation>¿Qué eje es normal al plano de simetría?</translation>
    </message>
    <message>
        <source>What axis is parallel to the rotation axis?</source>
        <translation>¿Qué eje es paralelo al eje de rotación?</translation>
    </message>
</context>
<context>
    <name>WindowLocation</name>
    <message>
        <source>Select Point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>¿Coordenadas fraccionarias del punto?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Wyckoff ▸</source>
        <translation>Wyckoff ▸</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Wyckoff ▾</source>
        <translation>Wyckoff ▾</translation>
    </message>
    <message>
        <source>The group&apos;s positions could not be named.</source>
        <translation>No se pudieron nombrar las posiciones del grupo.</translation>
    </message>
    <message>
        <source>The point&apos;s Wyckoff position could not be found.</source>
        <translation>No se encontró la posición de Wyckoff del punto.</translation>
    </message>
    <message>
        <source>The point is in the general position, %1.</source>
        <translation>El punto está en la posición general, %1.</translation>
    </message>
    <message>
        <source>The point lies on %1 (site symmetry %2)</source>
        <translation>El punto está en %1 (simetría de sitio %2)</translation>
    </message>
    <message>
        <source>x coordinate</source>
        <translation>coordenada x</translation>
    </message>
    <message>
        <source>y coordinate</source>
        <translation>coordenada y</translation>
    </message>
    <message>
        <source>z coordinate</source>
        <translation>coordenada z</translation>
    </message>
    <message>
        <source>Puts back the starting point .1, .1, .1</source>
        <translation>Devuelve el punto de partida a .1, .1, .1</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Posiciones de Wyckoff</translation>
    </message>
    <message>
        <source>Shows the Wyckoff position the point lies on, and the group&apos;s positions to put it on</source>
        <translation>Muestra la posición de Wyckoff en la que está el punto y las posiciones del grupo en las que ponerlo</translation>
    </message>
    <message>
        <source>Wyckoff position</source>
        <translation>Posición de Wyckoff</translation>
    </message>
    <message>
        <source>The position of the group to put the point on</source>
        <translation>La posición del grupo en la que poner el punto</translation>
    </message>
    <message>
        <source>Puts the point on the chosen Wyckoff position</source>
        <translation>Pone el punto en la posición de Wyckoff elegida</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Select Order</source>
        <translation>Elegir orden</translation>
    </message>
    <message>
        <source>Which screw axis is parallel to c?</source>
        <translation>¿Qué eje helicoidal es paralelo a c?</translation>
    </message>
    <message>
        <source>What is the order of the rotation axis?</source>
        <translation>¿Cuál es el orden del eje de rotación?</translation>
    </message>
    <message>
        <source>What is the order of the rotoinversion axis?</source>
        <translation>¿Cuál es el orden del eje de rotoinversión?</translation>
    </message>
</context>
<context>
    <name>WindowPlane</name>
    <message>
        <source>Select Plane</source>
        <translation>Elegir plano</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis %1</source>
        <translation>¿Coordenada fraccionaria según el eje %1</translation>
    </message>
    <message>
        <source>for the intersection of the plane?</source>
        <translation>de la intersección del plano?</translation>
    </message>
</context>
<context>
    <name>WindowPoint</name>
    <message>
        <source>Select Point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>What are the fractional coordinates in %1 plane</source>
        <extracomment>The plane&apos;s two axes: &quot;bc&quot;, &quot;ac&quot; or &quot;ab&quot;.</extracomment>
        <translation>¿Coordenadas fraccionarias en el plano %1</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the</source>
        <translation>¿Coordenadas fraccionarias del</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>¿Coordenadas fraccionarias del punto?</translation>
    </message>
    <message>
        <source>inversion point of the rotoinversion axis?</source>
        <translation>punto de inversión del eje de rotoinversión?</translation>
    </message>
    <message>
        <source>for the intersection of the axis?</source>
        <translation>de la intersección del eje?</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis c</source>
        <translation>¿Coordenada fraccionaria según el eje c</translation>
    </message>
    <message>
        <source>for the height of the axis?</source>
        <translation>de la altura del eje?</translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>default</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Tamaño al guardar (× ventana)</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Imprimir fecha y hora</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show step index</source>
        <translation>Mostrar n.º de paso</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Saved and printed pictures carry the date and time</source>
        <translation>Las imágenes guardadas e impresas llevan la fecha y la hora</translation>
    </message>
    <message>
        <source>The corner of each projection shows the operations and the centering</source>
        <translation>La esquina de cada proyección muestra las operaciones y el centrado</translation>
    </message>
    <message>
        <source>The windows speak the language chosen at once.</source>
        <translation>Las ventanas hablan enseguida el idioma elegido.</translation>
    </message>
</context>
<context>
    <name>WindowTables</name>
    <message>
        <source>Space Groups from the Tables</source>
        <translation>Grupos espaciales de las Tablas</translation>
    </message>
    <message>
        <source>Type a number or a symbol, then press Enter or double-click a row: the group&apos;s diagram opens, entered as the Tables&apos; generators.</source>
        <translation>Escriba un número o un símbolo y pulse Intro, o haga doble clic en una fila: se abre el diagrama del grupo, introducido con los generadores de las Tablas.</translation>
    </message>
    <message>
        <source>Number or symbol, for example 14, P21/c or Cmca</source>
        <translation>Número o símbolo, por ejemplo 14, P21/c o Cmca</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Full symbol</source>
        <translation>Símbolo completo</translation>
    </message>
    <message>
        <source>Setting of</source>
        <translation>Orientación de</translation>
    </message>
    <message>
        <source>Cannot be built: %1 Enter opens the standard setting, %2, in its place.</source>
        <translation>No se puede construir: %1 Intro abre la orientación estándar, %2, en su lugar.</translation>
    </message>
    <message>
        <source>Cannot be built: %1</source>
        <translation>No se puede construir: %1</translation>
    </message>
    <message>
        <source>Number or symbol</source>
        <translation>Número o símbolo</translation>
    </message>
    <message>
        <source>Space groups and settings of the Tables</source>
        <translation>Grupos espaciales y orientaciones de las Tablas</translation>
    </message>
    <message>
        <source>Enter or a double click opens the diagram of the current row</source>
        <translation>Intro o un doble clic abre el diagrama de la fila actual</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, &quot;y and z&quot;; the earlier ones are joined by &quot;%1, %2&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
</context>
</TS>
