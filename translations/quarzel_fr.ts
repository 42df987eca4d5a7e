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
        <translation>Vous pouvez afficher les éléments de symétrie, les positions équivalentes, ou les deux. Les éléments de symétrie ont les symboles des Tables internationales. Une position équivalente est un cercle (une virgule marque la chiralité opposée).

Dans chaque vue, l&apos;origine est en haut à gauche.
En monoclinique, b est l&apos;axe unique (β ≠ 90°).
Enregistrer ou imprimer donne les vues ab, bc et ac.

Fichier/Annuler ou CTRL-Z annule sur plusieurs niveaux.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

 dark mode.</source>
        <translation>© 2021–2026 le projet pédagogique Quarzel
Version %1  (64 bits) HiDPI.

 mode sombre.</translation>
    </message>
    <message>
        <source>© 2021–2026 the Quarzel teaching project
Version %1  (64 bit) HiDPI.

.</source>
        <translation>© 2021–2026 le projet pédagogique Quarzel
Version %1  (64 bits) HiDPI.

.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Quarzel ended before the diagram it showed was saved.</source>
        <translation>Quarzel s&apos;est arrêté avant que le diagramme affiché soit enregistré.</translation>
    </message>
    <message>
        <source>Restore brings that diagram back as it was; Discard lets it go.</source>
        <translation>Restaurer rétablit ce diagramme tel qu&apos;il était&#xa0;; Abandonner y renonce.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>DiagramFile</name>
    <message>
        <source>&quot;%1&quot; should be a whole number</source>
        <translation>«&#xa0;%1&#xa0;» devrait être un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of three numbers</source>
        <translation>«&#xa0;%1&#xa0;» devrait être une liste de trois nombres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a list of texts</source>
        <translation>«&#xa0;%1&#xa0;» devrait être une liste de textes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be a whole number from 0 to the number of entries</source>
        <translation>«&#xa0;%1&#xa0;» devrait être un nombre entier entre 0 et le nombre d&apos;entrées</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the Display switches</source>
        <translation>«&#xa0;%1&#xa0;» devrait contenir les options du menu Affichage</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be true or false</source>
        <translation>«&#xa0;%1&#xa0;» devrait valoir true ou false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a triclinic, monoclinic, orthorhombic or tetragonal type that a diagram can be built as</source>
        <translation>«&#xa0;%1&#xa0;» devrait être le numéro d&apos;un type triclinique, monoclinique, orthorhombique ou quadratique qu&apos;un diagramme peut représenter</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is not an element</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;est pas un élément</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a monoclinic diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme monoclinique</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a triclinic diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme triclinique</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a tetragonal diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme quadratique</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in an orthorhombic diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme orthorhombique</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, is one more than the %3 entries a diagram holds</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», dépasse les %3 entrées que peut contenir un diagramme</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 symmetry operations</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», porterait le diagramme au-delà de %3 opérations de symétrie</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, would take the diagram past %3 equivalent positions</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», porterait le diagramme au-delà de %3 positions équivalentes</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, cannot be entered</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», ne peut pas être saisie</translation>
    </message>
    <message>
        <source>it ends before the diagram does</source>
        <translation>il se termine avant la fin du diagramme</translation>
    </message>
    <message>
        <source>it is nested deeper than any diagram</source>
        <translation>il est plus profondément imbriqué qu&apos;aucun diagramme</translation>
    </message>
    <message>
        <source>a character stands where a value should</source>
        <translation>un caractère se trouve là où devrait figurer une valeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where a value should</source>
        <translation>«&#xa0;%1&#xa0;» se trouve là où devrait figurer une valeur</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>une clé entre guillemets devrait figurer ici</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation>la clé «&#xa0;%1&#xa0;» apparaît deux fois</translation>
    </message>
    <message>
        <source>a colon should follow the key &quot;%1&quot;</source>
        <translation>un deux-points devrait suivre la clé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>une virgule ou une accolade fermante devrait figurer ici</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>une virgule ou un crochet fermant devrait figurer ici</translation>
    </message>
    <message>
        <source>a text is not closed by a quote before its line ends</source>
        <translation>un texte n&apos;est pas fermé par un guillemet avant la fin de sa ligne</translation>
    </message>
    <message>
        <source>a text holds a control character, which JSON writes as an escape</source>
        <translation>un texte contient un caractère de contrôle, que JSON écrit sous forme d&apos;échappement</translation>
    </message>
    <message>
        <source>a text holds a backslash that starts no escape JSON knows</source>
        <translation>un texte contient une barre oblique inverse qui ne commence aucun échappement connu de JSON</translation>
    </message>
    <message>
        <source>a text holds \u without four hexadecimal digits after it</source>
        <translation>un texte contient \u sans quatre chiffres hexadécimaux à sa suite</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>un nombre n&apos;est pas écrit comme JSON écrit les nombres</translation>
    </message>
    <message>
        <source>something follows the end of the diagram</source>
        <translation>quelque chose suit la fin du diagramme</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any diagram needs</source>
        <translation>il dépasse %1 Mo, plus qu&apos;aucun diagramme n&apos;en demande</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is not a Quarzel diagram</source>
        <translation>ce n&apos;est pas un diagramme Quarzel</translation>
    </message>
    <message>
        <source>it has a key &quot;%1&quot;, which no diagram file has</source>
        <translation>il contient une clé «&#xa0;%1&#xa0;», qu&apos;aucun fichier de diagramme ne contient</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>sa version de format manque</translation>
    </message>
    <message>
        <source>it was written by a newer Quarzel (format version %1)</source>
        <translation>il a été écrit par un Quarzel plus récent (version de format %1)</translation>
    </message>
    <message>
        <source>its format version %1 is unknown</source>
        <translation>sa version de format %1 est inconnue</translation>
    </message>
    <message>
        <source>its crystal system is missing</source>
        <translation>son système cristallin manque</translation>
    </message>
    <message>
        <source>its placement task does not name a triclinic, monoclinic, orthorhombic or tetragonal type, a position&apos;s letter and whether the task names it</source>
        <translation>sa tâche de placement n&apos;indique pas un type triclinique, monoclinique, orthorhombique ou quadratique, la lettre d&apos;une position et si la tâche la nomme</translation>
    </message>
    <message>
        <source>it asks for two exercises at once</source>
        <translation>il demande deux exercices à la fois</translation>
    </message>
    <message>
        <source>its starting point lies farther than %1 cells from the origin</source>
        <translation>son point de départ est à plus de %1 mailles de l&apos;origine</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A reason a file was refused, as a sentence of its own.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be &quot;orthorhombic&quot;, &quot;monoclinic&quot;, &quot;triclinic&quot;, &quot;tetragonal&quot;, &quot;trigonal&quot; or &quot;hexagonal&quot;</source>
        <translation>«&#xa0;%1&#xa0;» devrait valoir «&#xa0;orthorhombic&#xa0;», «&#xa0;monoclinic&#xa0;», «&#xa0;triclinic&#xa0;», «&#xa0;tetragonal&#xa0;», «&#xa0;trigonal&#xa0;» ou «&#xa0;hexagonal&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a trigonal type that a diagram can be built as</source>
        <translation>«&#xa0;%1&#xa0;» devrait être le numéro d&apos;un type trigonal qu&apos;un diagramme peut représenter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be the number of a hexagonal type that a diagram can be built as</source>
        <translation>«&#xa0;%1&#xa0;» devrait être le numéro d&apos;un type hexagonal qu&apos;un diagramme peut représenter</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a trigonal diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme trigonal</translation>
    </message>
    <message>
        <source>entry %1, &quot;%2&quot;, does not belong in a hexagonal diagram</source>
        <translation>l&apos;entrée %1, «&#xa0;%2&#xa0;», n&apos;a pas sa place dans un diagramme hexagonal</translation>
    </message>
    <message>
        <source>its placement task does not name a trigonal type, a position&apos;s letter and whether the task names it</source>
        <translation>sa tâche de placement n&apos;indique pas un type trigonal, la lettre d&apos;une position et si la tâche la nomme</translation>
    </message>
    <message>
        <source>its placement task does not name a hexagonal type, a position&apos;s letter and whether the task names it</source>
        <translation>sa tâche de placement n&apos;indique pas un type hexagonal, la lettre d&apos;une position et si la tâche la nomme</translation>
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
        <translation>plans miroirs</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>plan miroir</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>plans de glissement %1</translation>
    </message>
    <message>
        <source>%1-glide</source>
        <translation>plan de glissement %1</translation>
    </message>
    <message>
        <source>n-glides</source>
        <translation>plans de glissement n</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>plan de glissement n</translation>
    </message>
    <message>
        <source>e-glides (double glides)</source>
        <translation>plans de glissement e (double glissement)</translation>
    </message>
    <message>
        <source>e-glide (double glide)</source>
        <translation>plan de glissement e (double glissement)</translation>
    </message>
    <message>
        <source>2₁ screw axes</source>
        <translation>axes hélicoïdaux 2₁</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>axe hélicoïdal 2₁</translation>
    </message>
    <message>
        <source>2-fold rotation axes</source>
        <translation>axes de rotation d&apos;ordre 2</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>axe de rotation d&apos;ordre 2</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>centres d&apos;inversion</translation>
    </message>
    <message>
        <source>inversion centre 1̄</source>
        <translation>centre d&apos;inversion 1̄</translation>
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
        <translation>centrage %1</translation>
    </message>
    <message>
        <source>entered  %1</source>
        <translation>saisi   %1</translation>
    </message>
    <message>
        <source>implied  %1</source>
        <translation>induit  %1</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>The exercise ended: the diagram was opened from the Tables</source>
        <translation>L&apos;exercice est terminé&#xa0;: le diagramme a été ouvert depuis les Tables</translation>
    </message>
    <message>
        <source>The exercise is over. Choose another from the Symmetry menu.</source>
        <translation>L&apos;exercice est fini. Choisissez-en un autre dans le menu Symétrie.</translation>
    </message>
    <message>
        <source>Nothing is missing.</source>
        <translation>Rien ne manque.</translation>
    </message>
    <message>
        <source>The starting point is where the task asks.</source>
        <translation>Le point de départ est à la place demandée.</translation>
    </message>
    <message>
        <source>right  %1</source>
        <translation>juste  %1</translation>
    </message>
    <message>
        <source>wrong  %1: %2</source>
        <translation>faux  %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Elements of one kind and their places: &quot;mirrors at x = 0&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 has no mirror or glide planes %2</source>
        <translation>%1 n&apos;a ni plan miroir ni plan de glissement %2</translation>
    </message>
    <message>
        <source>%1 has no rotation or screw axes %2</source>
        <translation>%1 n&apos;a ni axe de rotation ni axe hélicoïdal %2</translation>
    </message>
    <message>
        <source>%1 has no inversion centres</source>
        <translation>%1 n&apos;a pas de centre d&apos;inversion</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 are %4</source>
        <translation>%1 n&apos;a pas de %2 %3&#xa0;; ses plans %3 sont&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 are %4</source>
        <translation>%1 n&apos;a pas de %2&#xa0;; ses plans %3 sont&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 are %4</source>
        <translation>%1 n&apos;a pas d&apos;%2 %3&#xa0;; ses axes %3 sont&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 are %4</source>
        <translation>%1 n&apos;a pas d&apos;%2&#xa0;; ses axes %3 sont&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1-fold rotation axes</source>
        <translation>axes de rotation d&apos;ordre %1</translation>
    </message>
    <message>
        <source>%1 screw axes</source>
        <translation>axes hélicoïdaux %1</translation>
    </message>
    <message>
        <source>%1-fold rotoinversion axes</source>
        <translation>axes de rotoinversion d&apos;ordre %1</translation>
    </message>
    <message>
        <source>mirrors</source>
        <translation>plans miroirs</translation>
    </message>
    <message>
        <source>%1-glides</source>
        <translation>plans de glissement %1</translation>
    </message>
    <message>
        <source>inversion centres</source>
        <translation>centres d&apos;inversion</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Elements of one kind and the Tables&apos; lines for them: &quot;the mirrors m x,x,z and m 0,y,z&quot;.</extracomment>
        <translation>les %1 %2</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 nearest to it are %4</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 les plus proches de celui-ci sont %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are %4</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 sont %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 nearest to it are %5</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 %4 les plus proches de celui-ci sont %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are %5</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 %4 sont %5</translation>
    </message>
    <message>
        <source>%1 has no %2; its axes %3 nearest to it are %4</source>
        <translation>%1 n&apos;a pas d&apos;%2&#xa0;; ses axes %3 les plus proches de l&apos;élément saisi sont %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its axes %3 nearest to it are %4</source>
        <translation>%1 n&apos;a pas d&apos;%2 %3&#xa0;; ses axes %3 les plus proches de l&apos;élément saisi sont %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its planes %3 nearest to it are %4</source>
        <translation>%1 n&apos;a pas de %2&#xa0;; ses plans %3 les plus proches de l&apos;élément saisi sont %4</translation>
    </message>
    <message>
        <source>%1 has no %2 %3; its planes %3 nearest to it are %4</source>
        <translation>%1 n&apos;a pas de %2 %3&#xa0;; ses plans %3 les plus proches de l&apos;élément saisi sont %4</translation>
    </message>
    <message>
        <source>part of the %1 centering of %2: add the other translations by choosing %1</source>
        <translation>partie du centrage %1 de %2&#xa0;: ajoutez les autres translations en choisissant %1</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its lattice is primitive</source>
        <translation>%1 n&apos;a pas de centrage %2&#xa0;; son réseau est primitif</translation>
    </message>
    <message>
        <source>%1 has no centering %2; its centering is %3</source>
        <translation>%1 n&apos;a pas de centrage %2&#xa0;; son centrage est %3</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 are at %4</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 sont en %4</translation>
    </message>
    <message>
        <source>%1 has no %2; its %3 %4 are at %5</source>
        <translation>%1 n&apos;a aucun %2&#xa0;; ses %3 %4 sont en %5</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>An entry named in a list of those to remove: &quot;the mirror ⟂ c at z = 0&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 takes it out: remove it</source>
        <translation>
            <numerusform>En trop&#xa0;: le groupe du diagramme n&apos;est sous-groupe de %1 pour aucune origine ni aucun choix d&apos;axes&#xa0;; en cause&#xa0;: %2&#xa0;; retirez-le</numerusform>
            <numerusform>En trop&#xa0;: le groupe du diagramme n&apos;est sous-groupe de %1 pour aucune origine ni aucun choix d&apos;axes&#xa0;; en cause&#xa0;: %2&#xa0;; retirez-le</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too much: the diagram&apos;s group is not a subgroup of %1 at any origin or in any setting; %2 take it out: remove them</source>
        <translation>
            <numerusform>En trop&#xa0;: le groupe du diagramme n&apos;est sous-groupe de %1 pour aucune origine ni aucun choix d&apos;axes&#xa0;; en cause&#xa0;: %2&#xa0;; retirez-les</numerusform>
            <numerusform>En trop&#xa0;: le groupe du diagramme n&apos;est sous-groupe de %1 pour aucune origine ni aucun choix d&apos;axes&#xa0;; en cause&#xa0;: %2&#xa0;; retirez-les</numerusform>
        </translation>
    </message>
    <message>
        <source>This is %1 with its origin at %2; the exercise asks for the Tables&apos; setting and origin: move every element by %3</source>
        <translation>C&apos;est %1 avec son origine en %2&#xa0;; l&apos;exercice demande le choix d&apos;axes et l&apos;origine des Tables&#xa0;: déplacez chaque élément de %3</translation>
    </message>
    <message>
        <source>This is %1 in another setting; the exercise asks for the Tables&apos; setting</source>
        <translation>C&apos;est %1 dans un autre choix d&apos;axes&#xa0;; l&apos;exercice demande le choix d&apos;axes des Tables</translation>
    </message>
    <message>
        <source>Done: your diagram is %1 (No. %2)</source>
        <translation>Terminé&#xa0;: votre diagramme est %1 (n° %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 operations generated, and %n that %3 lacks</source>
        <translation>
            <numerusform>%1 des %2 opérations générées, et %n qui manque à %3</numerusform>
            <numerusform>%1 des %2 opérations générées, et %n qui manquent à %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n operations generated</source>
        <translation>
            <numerusform>%1 sur %n opération générée</numerusform>
            <numerusform>%1 des %n opérations générées</numerusform>
        </translation>
    </message>
    <message>
        <source>Build %1 (No. %2)</source>
        <translation>Construisez %1 (n° %2)</translation>
    </message>
    <message>
        <source>Hint: remove the %1.</source>
        <translation>Indice&#xa0;: retirez l&apos;élément %1.</translation>
    </message>
    <message>
        <source>Hint: add the %1.</source>
        <translation>Indice&#xa0;: ajoutez l&apos;élément %1.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You may not read it.</source>
        <translation>Vous n&apos;avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Its name leads through too many links.</source>
        <translation>Son nom passe par trop de liens.</translation>
    </message>
    <message>
        <source>Its name is too long.</source>
        <translation>Son nom est trop long.</translation>
    </message>
    <message>
        <source>The system has no room to open it now.</source>
        <translation>Le système n&apos;a pas la place de l&apos;ouvrir pour l&apos;instant.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a pipe, a device or a socket, which Quarzel does not read.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire mais un tube, un périphérique ou un socket, que Quarzel ne lit pas.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any diagram needs.</source>
        <translation>Il dépasse %1 Mo, plus qu&apos;aucun diagramme n&apos;en demande.</translation>
    </message>
    <message>
        <source>The system could not read it.</source>
        <translation>Le système n&apos;a pas pu le lire.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1, continued</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>The %1 projection</source>
        <translation>La projection %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>The page could not be started.</source>
        <translation>La page n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The page could not be continued on a new page.</source>
        <translation>La page n&apos;a pas pu être poursuivie sur une nouvelle page.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>La page n&apos;a pas pu être terminée.</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>centre at height 1/4</source>
        <translation>centre à la cote 1/4</translation>
    </message>
    <message>
        <source>heights z, −z, ½+z, ½−z; a comma marks the opposite handedness</source>
        <translation>cotes z, −z, ½+z, ½−z&#xa0;; une virgule marque la chiralité opposée</translation>
    </message>
    <message>
        <source>implied by the group, not entered</source>
        <translation>induit par le groupe, non saisi</translation>
    </message>
    <message>
        <source>Planes normal to the drawing</source>
        <translation>Plans perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>miroir</translation>
    </message>
    <message>
        <source>glide out of the drawing</source>
        <translation>glissement hors du plan</translation>
    </message>
    <message>
        <source>glide along the line</source>
        <translation>glissement le long du trait</translation>
    </message>
    <message>
        <source>n-glide</source>
        <translation>glissement n</translation>
    </message>
    <message>
        <source>e-glide</source>
        <translation>glissement e</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at height 1/4</source>
        <translation>Plans parallèles au dessin, à la cote 1/4</translation>
    </message>
    <message>
        <source>glide up the drawing</source>
        <translation>glissement vertical</translation>
    </message>
    <message>
        <source>glide across the drawing</source>
        <translation>glissement horizontal</translation>
    </message>
    <message>
        <source>Two-fold axes, in the drawing and normal to it</source>
        <translation>Axes binaires, dans le dessin et perpendiculaires à celui-ci</translation>
    </message>
    <message>
        <source>rotation axis</source>
        <translation>axe de rotation</translation>
    </message>
    <message>
        <source>2₁ screw axis</source>
        <translation>axe hélicoïdal 2₁</translation>
    </message>
    <message>
        <source>with centre</source>
        <translation>avec centre</translation>
    </message>
    <message>
        <source>Inversion centres, positions and implied elements</source>
        <translation>Centres d&apos;inversion, positions et éléments induits</translation>
    </message>
    <message>
        <source>Four-fold axes normal to the drawing</source>
        <translation>Axes quaternaires perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>4₁ screw axis</source>
        <translation>axe hélicoïdal 4₁</translation>
    </message>
    <message>
        <source>4₂ screw axis</source>
        <translation>axe hélicoïdal 4₂</translation>
    </message>
    <message>
        <source>4₃ screw axis</source>
        <translation>axe hélicoïdal 4₃</translation>
    </message>
    <message>
        <source>Other axes normal to the drawing</source>
        <translation>Autres axes perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>−4 inversion axis</source>
        <translation>axe inverse −4</translation>
    </message>
    <message>
        <source>2-fold rotation axis</source>
        <translation>axe binaire</translation>
    </message>
    <message>
        <source>Two-fold axes in the drawing</source>
        <translation>Axes binaires dans le dessin</translation>
    </message>
    <message>
        <source>diagonal rotation axis</source>
        <translation>axe de rotation diagonal</translation>
    </message>
    <message>
        <source>diagonal 2₁ screw axis</source>
        <translation>axe hélicoïdal 2₁ diagonal</translation>
    </message>
    <message>
        <source>Diagonal planes normal to the drawing</source>
        <translation>Plans diagonaux perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>d-glide</source>
        <translation>glissement d</translation>
    </message>
    <message>
        <source>d-glides at 1/8 and 3/8</source>
        <translation>glissements d à 1/8 et 3/8</translation>
    </message>
    <message>
        <source>Planes parallel to the drawing, at 1/4</source>
        <translation>Plans parallèles au dessin, à 1/4</translation>
    </message>
    <message>
        <source>Centres, positions and implied elements</source>
        <translation>Centres, positions et éléments induits</translation>
    </message>
    <message>
        <source>Three-fold axes normal to the drawing</source>
        <translation>Axes ternaires perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>3₁ screw axis</source>
        <translation>axe hélicoïdal 3₁</translation>
    </message>
    <message>
        <source>3₂ screw axis</source>
        <translation>axe hélicoïdal 3₂</translation>
    </message>
    <message>
        <source>−3 inversion axis</source>
        <translation>axe inverse −3</translation>
    </message>
    <message>
        <source>Six-fold axes normal to the drawing</source>
        <translation>Axes sénaires perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>6₁ screw axis</source>
        <translation>axe hélicoïdal 6₁</translation>
    </message>
    <message>
        <source>6₂ screw axis</source>
        <translation>axe hélicoïdal 6₂</translation>
    </message>
    <message>
        <source>6₃ screw axis</source>
        <translation>axe hélicoïdal 6₃</translation>
    </message>
    <message>
        <source>More six-fold axes normal to the drawing</source>
        <translation>Autres axes sénaires perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>6₄ screw axis</source>
        <translation>axe hélicoïdal 6₄</translation>
    </message>
    <message>
        <source>6₅ screw axis</source>
        <translation>axe hélicoïdal 6₅</translation>
    </message>
    <message>
        <source>−6 inversion axis</source>
        <translation>axe inverse −6</translation>
    </message>
    <message>
        <source>Two-fold axes normal to the drawing</source>
        <translation>Axes binaires perpendiculaires au dessin</translation>
    </message>
    <message>
        <source>rotation axis along b</source>
        <translation>axe de rotation selon b</translation>
    </message>
    <message>
        <source>2₁ screw axis along b</source>
        <translation>axe hélicoïdal 2₁ selon b</translation>
    </message>
    <message>
        <source>rotation axis along a + b</source>
        <translation>axe de rotation selon a + b</translation>
    </message>
    <message>
        <source>2₁ screw axis along a + b</source>
        <translation>axe hélicoïdal 2₁ selon a + b</translation>
    </message>
    <message>
        <source>Plane parallel to the drawing, and centres</source>
        <translation>Plan parallèle au dessin, et centres</translation>
    </message>
    <message>
        <source>mirror at height 1/4</source>
        <translation>miroir à la cote 1/4</translation>
    </message>
    <message>
        <source>Positions and implied elements</source>
        <translation>Positions et éléments induits</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Imprimer (3 pages)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Enregistrer les figures (3 fichiers)</translation>
    </message>
    <message>
        <source>Open Diagram…</source>
        <translation>Ouvrir un diagramme…</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Enregistrer le diagramme</translation>
    </message>
    <message>
        <source>Save Diagram As…</source>
        <translation>Enregistrer le diagramme sous…</translation>
    </message>
    <message>
        <source>Save as Exercise…</source>
        <translation>Enregistrer comme exercice…</translation>
    </message>
    <message>
        <source>Save Page…</source>
        <translation>Enregistrer la page…</translation>
    </message>
    <message>
        <source>Print Page…</source>
        <translation>Imprimer la page…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Plan miroir</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Plan de glissement</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Axe de rotation</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Axe hélicoïdal</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Centre d&apos;inversion</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Axe de rotoinversion</translation>
    </message>
    <message>
        <source>Lattice centering</source>
        <translation>Centrage du réseau</translation>
    </message>
    <message>
        <source>Space group from the Tables…</source>
        <translation>Groupe d&apos;espace des Tables…</translation>
    </message>
    <message>
        <source>Exercise…</source>
        <translation>Exercice…</translation>
    </message>
    <message>
        <source>Triclinic</source>
        <translation>Triclinique</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoclinique</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Orthorhombique</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Quadratique</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>ab plane</source>
        <translation>plan ab</translation>
    </message>
    <message>
        <source>bc plane</source>
        <translation>plan bc</translation>
    </message>
    <message>
        <source>ca plane</source>
        <translation>plan ca</translation>
    </message>
    <message>
        <source>all three with key</source>
        <translation>les trois avec légende</translation>
    </message>
    <message>
        <source>symmetry elements</source>
        <translation>éléments de symétrie</translation>
    </message>
    <message>
        <source>equivalent positions</source>
        <translation>positions équivalentes</translation>
    </message>
    <message>
        <source>all elements of the group</source>
        <translation>tous les éléments du groupe</translation>
    </message>
    <message>
        <source>position coordinates</source>
        <translation>coordonnées des positions</translation>
    </message>
    <message>
        <source>space group</source>
        <translation>groupe d&apos;espace</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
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
        <translation>Dessin des images…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Plots</source>
        <translation>Enregistrer les figures</translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Diagrams only</source>
        <translation>Diagrammes seuls</translation>
    </message>
    <message>
        <source>Diagrams and operations</source>
        <translation>Diagrammes et opérations</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>La page entière</translation>
    </message>
    <message>
        <source>A blank page for an exercise</source>
        <translation>Une page vierge pour un exercice</translation>
    </message>
    <message>
        <source>What the page holds</source>
        <translation>Ce que contient la page</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be between 1 and %3 pixels.</source>
        <translation>Une image de %1 × %2 pixels ne peut pas être créée&#xa0;: chaque côté doit mesurer entre 1 et %3 pixels.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>La mémoire ne suffit pas pour une image de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en PNG.</translation>
    </message>
    <message>
        <source>Quarzel: the %1 projection</source>
        <translation>Quarzel&#xa0;: la projection %1</translation>
    </message>
    <message>
        <source>The drawing could not be made.</source>
        <translation>Le dessin n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>No. %1</source>
        <translation>n° %1</translation>
    </message>
    <message>
        <source>starting point</source>
        <translation>point de départ</translation>
    </message>
    <message>
        <source>starting point in the general position, %1</source>
        <translation>point de départ en position générale, %1</translation>
    </message>
    <message>
        <source>starting point on %1 (%2)</source>
        <translation>point de départ sur %1 (%2)</translation>
    </message>
    <message>
        <source>its place cannot be named</source>
        <translation>sa position ne peut pas être nommée</translation>
    </message>
    <message>
        <source>the task asks for %1</source>
        <translation>la tâche demande %1</translation>
    </message>
    <message>
        <source>the task asks for a position of multiplicity %1 with site symmetry %2</source>
        <translation>la tâche demande une position de multiplicité %1 et de symétrie du site %2</translation>
    </message>
    <message>
        <source>of multiplicity %1 but site symmetry %2; the task asks for %3</source>
        <translation>de multiplicité %1 mais de symétrie du site %2&#xa0;; la tâche demande %3</translation>
    </message>
    <message>
        <source>of multiplicity %1 and site symmetry %2; the task asks for multiplicity %3 with site symmetry %4</source>
        <translation>de multiplicité %1 et de symétrie du site %2&#xa0;; la tâche demande la multiplicité %3 avec la symétrie du site %4</translation>
    </message>
    <message>
        <source>Done: the starting point lies on the general position, %1 of %2</source>
        <translation>Terminé&#xa0;: le point de départ est en position générale, %1 de %2</translation>
    </message>
    <message>
        <source>Done: the starting point lies on %1 (%2) of %3</source>
        <translation>Terminé&#xa0;: le point de départ est sur %1 (%2) de %3</translation>
    </message>
    <message>
        <source>Place the starting point on position %1 of %2 (No. %3)</source>
        <translation>Placez le point de départ sur la position %1 de %2 (n° %3)</translation>
    </message>
    <message>
        <source>Place the starting point on a position of multiplicity %1 with site symmetry %2 in %3 (No. %4)</source>
        <translation>Placez le point de départ sur une position de multiplicité %1 et de symétrie du site %2 dans %3 (n° %4)</translation>
    </message>
    <message>
        <source>The diagram is no longer %1: undo the change or start the exercise again.</source>
        <translation>Le diagramme n&apos;est plus %1&#xa0;: annulez la modification ou recommencez l&apos;exercice.</translation>
    </message>
    <message>
        <source>%1 lies at %2: put %3.</source>
        <translation>%1 se trouve en %2&#xa0;: mettez %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3 and keep %4 free.</source>
        <translation>
            <numerusform>%1 se trouve en %2&#xa0;: mettez %3 et laissez varier %4.</numerusform>
            <numerusform>%1 se trouve en %2&#xa0;: mettez %3 et laissez varier %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lies at %2: put %3, and keep %4 free.</source>
        <translation>
            <numerusform>%1 se trouve en %2&#xa0;: mettez %3, et laissez varier %4.</numerusform>
            <numerusform>%1 se trouve en %2&#xa0;: mettez %3, et laissez varier %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The diagrams could not be printed.</source>
        <translation>Les diagrammes n&apos;ont pas pu être imprimés.</translation>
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
        <translation>L&apos;imprimante n&apos;a pas accepté la page %1.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The printer could not finish the pages.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer les pages.</translation>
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
        <translation>Cet élément porterait le diagramme au-delà de %1 opérations de symétrie, le maximum qu&apos;il puisse contenir.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>This element does not belong in a diagram of this crystal system.</source>
        <translation>Cet élément n&apos;a pas sa place dans un diagramme de ce système cristallin.</translation>
    </message>
    <message>
        <source>This element would take the diagram past %1 equivalent positions, the most it can hold.</source>
        <translation>Cet élément porterait le diagramme au-delà de %1 positions équivalentes, le maximum qu&apos;il puisse contenir.</translation>
    </message>
    <message>
        <source>The diagram already holds %1 elements, the most it can hold.</source>
        <translation>Le diagramme contient déjà %1 éléments, le maximum qu&apos;il puisse contenir.</translation>
    </message>
    <message>
        <source>Undo an element or start a new diagram to add another.</source>
        <translation>Annulez un élément ou commencez un nouveau diagramme pour en ajouter un autre.</translation>
    </message>
    <message>
        <source>Its only symmetry elements are inversion centres: P1 has none, P1̄ has them. The diagram is unchanged.</source>
        <translation>Ses seuls éléments de symétrie sont des centres d&apos;inversion&#xa0;: P1 n&apos;en a pas, P1̄ en a. Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no mirror planes.</source>
        <translation>Un cristal triclinique n&apos;a pas de plans miroirs.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no glide planes.</source>
        <translation>Un cristal triclinique n&apos;a pas de plans de glissement.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotation axes.</source>
        <translation>Un cristal triclinique n&apos;a pas d&apos;axes de rotation.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no screw axes.</source>
        <translation>Un cristal triclinique n&apos;a pas d&apos;axes hélicoïdaux.</translation>
    </message>
    <message>
        <source>A triclinic crystal has no rotoinversion axes.</source>
        <translation>Un cristal triclinique n&apos;a pas d&apos;axes de rotoinversion.</translation>
    </message>
    <message>
        <source>A monoclinic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Un cristal monoclinique n&apos;a pas d&apos;axes de rotoinversion d&apos;ordre 4.</translation>
    </message>
    <message>
        <source>A 4̄ axis belongs in a tetragonal diagram. The diagram is unchanged.</source>
        <translation>Un axe 4̄ a sa place dans un diagramme quadratique. Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>An orthorhombic crystal has no 4-fold rotoinversion axes.</source>
        <translation>Un cristal orthorhombique n&apos;a pas d&apos;axes de rotoinversion d&apos;ordre 4.</translation>
    </message>
    <message>
        <source>From this starting position the diagram would have more than %1 equivalent positions, the most it can hold.</source>
        <translation>À partir de cette position de départ, le diagramme aurait plus de %1 positions équivalentes, le maximum qu&apos;il puisse contenir.</translation>
    </message>
    <message>
        <source>The starting position is unchanged.</source>
        <translation>La position de départ reste inchangée.</translation>
    </message>
    <message>
        <source>The diagram can place a starting position only within %1 cells of the origin: each coordinate must lie between -%1 and %1.</source>
        <translation>Le diagramme ne peut placer une position de départ qu&apos;à moins de %1 mailles de l&apos;origine&#xa0;: chaque coordonnée doit être comprise entre -%1 et %1.</translation>
    </message>
    <message>
        <source>A trigonal crystal has no 6-fold or 6̄ axes.</source>
        <translation>Un cristal trigonal n&apos;a pas d&apos;axes sénaires ni d&apos;axes 6̄.</translation>
    </message>
    <message>
        <source>With this element its 3-fold axes would become 6-fold or 6̄ ones, which belong in a hexagonal diagram. The diagram is unchanged.</source>
        <translation>Avec cet élément, ses axes ternaires deviendraient sénaires ou 6̄, qui ont leur place dans un diagramme hexagonal. Le diagramme reste inchangé.</translation>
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
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.</source>
        <translation>La page n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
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
        <translation>%1 ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Its name asks for a file of the kind “%1”, which Quarzel does not write. Quarzel saves PNG pictures, SVG drawings and PDF documents: end the name with .png, .svg or .pdf, or leave the ending out.</source>
        <translation>Son nom demande un fichier du type «&#xa0;%1&#xa0;», que Quarzel n&apos;écrit pas. Quarzel enregistre des images PNG, des dessins SVG et des documents PDF&#xa0;: terminez le nom par .png, .svg ou .pdf, ou omettez l&apos;extension.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Enregistrer la figure</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>The pictures could not be made.</source>
        <translation>Les images n&apos;ont pas pu être créées.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>triclinic</source>
        <translation>triclinique</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoclinique</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhombique</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>quadratique</translation>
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
        <translation>cubique</translation>
    </message>
    <message>
        <source>Its d-glide planes lie at eighths of the cell, and the diagram&apos;s elements stand at quarters only.</source>
        <translation>Ses plans de glissement d sont aux huitièmes de la maille, et les éléments du diagramme ne se placent qu&apos;aux quarts.</translation>
    </message>
    <message>
        <source>Its unique axis is %1, and a monoclinic diagram has b as its unique axis.</source>
        <translation>Son axe unique est %1, et un diagramme monoclinique a b pour axe unique.</translation>
    </message>
    <message>
        <source>Its unique axis lies along no edge of the diagram&apos;s cell.</source>
        <translation>Son axe unique ne suit aucune arête de la maille du diagramme.</translation>
    </message>
    <message>
        <source>Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.</source>
        <translation>Son réseau est centré %1, et un diagramme monoclinique est primitif ou centré C.</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, choix d&apos;origine %2</translation>
    </message>
    <message>
        <source>%1, rhombohedral axes</source>
        <translation>%1, axes rhomboédriques</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>La connexion web a échoué.
Vérifiez le réseau ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Le lien de mise à jour pose problème.
Ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.
Currently running in dark mode.</source>
        <translation>Vous utilisez la version %1.

Cette version 64 bits de Quarzel est à jour.
Elle fonctionne en mode sombre.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Quarzel is up to date.</source>
        <translation>Vous utilisez la version %1.

Cette version 64 bits de Quarzel est à jour.</translation>
    </message>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>La version la plus récente est %1.
Vous utilisez la version %2.

Télécharger la dernière version sur le bureau&#xa0;?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Vous utilisez la version %1,
plus récente que la version %2 en ligne.</translation>
    </message>
    <message>
        <source>The archive could not be saved on the desktop.
Please use a browser to access link.</source>
        <translation>L&apos;archive n&apos;a pas pu être enregistrée sur le bureau.
Ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>The download was unsuccessful; nothing was saved.
Please check network or use a browser to access link.</source>
        <translation>Le téléchargement a échoué&#xa0;; rien n&apos;a été enregistré.
Vérifiez le réseau ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>The archive was saved on the desktop as %1.
It could not be opened; please open it from there.</source>
        <translation>L&apos;archive a été enregistrée sur le bureau sous %1.
Elle n&apos;a pas pu être ouverte&#xa0;; ouvrez-la depuis le bureau.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Its placement task asks for a position %1 that No. %2 does not have.</source>
        <translation>Sa tâche de placement demande une position %1 que le n° %2 n&apos;a pas.</translation>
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
        <translation>Imprimer (1 page)</translation>
    </message>
    <message>
        <source>Print (3 pages)</source>
        <translation>Imprimer (3 pages)</translation>
    </message>
    <message>
        <source>Save Plot (1 file)</source>
        <translation>Enregistrer la figure (1 fichier)</translation>
    </message>
    <message>
        <source>Save Plots (3 files)</source>
        <translation>Enregistrer les figures (3 fichiers)</translation>
    </message>
    <message>
        <source>Putting the element back would take the diagram past its limits.</source>
        <translation>Rétablir l&apos;élément porterait le diagramme au-delà de ses limites.</translation>
    </message>
    <message>
        <source>From this starting point it would have more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>À partir de ce point de départ, il aurait plus de %1 positions équivalentes. Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Plan miroir</translation>
    </message>
    <message>
        <source>Glide</source>
        <translation>Plan de glissement</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Axe de rotation</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Axe hélicoïdal</translation>
    </message>
    <message>
        <source>Rotoinversion</source>
        <translation>Axe de rotoinversion</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>Centrage</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Ouvrir un diagramme</translation>
    </message>
    <message>
        <source>Save as Exercise</source>
        <translation>Enregistrer comme exercice</translation>
    </message>
    <message>
        <source>Which space group is to be built?</source>
        <translation>Quel groupe d&apos;espace construire&#xa0;?</translation>
    </message>
    <message>
        <source>Include the elements entered so far?</source>
        <translation>Inclure les éléments déjà saisis&#xa0;?</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Leave Out</source>
        <translation>Omettre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>exercise.quarzel</source>
        <translation>exercice.quarzel</translation>
    </message>
    <message>
        <source>Start a new diagram?</source>
        <translation>Commencer un nouveau diagramme&#xa0;?</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Changing lattice types requires starting over.</source>
        <translation>Changer de type de réseau oblige à recommencer.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Save the diagram before quitting?</source>
        <translation>Enregistrer le diagramme avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Its elements have never been saved.</source>
        <translation>Ses éléments n&apos;ont jamais été enregistrés.</translation>
    </message>
    <message>
        <source>Quarzel diagrams (*.quarzel)</source>
        <translation>Diagrammes Quarzel (*.quarzel)</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Enregistrer le diagramme</translation>
    </message>
    <message>
        <source>diagram.quarzel</source>
        <translation>diagramme.quarzel</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>%1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1 projection</source>
        <extracomment>A canvas of the main window, by its projection&apos;s two axes: &quot;ab&quot;, &quot;bc&quot; or &quot;ca&quot;.</extracomment>
        <translation>Projection %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>The symbols of the diagram&apos;s symmetry elements and positions, and what each stands for.</source>
        <translation>Les symboles des éléments de symétrie et des positions du diagramme, et ce que chacun représente.</translation>
    </message>
    <message>
        <source>The %1 projection of %2.</source>
        <translation>La projection %1 de %2.</translation>
    </message>
    <message>
        <source>The %1 projection. %2</source>
        <translation>La projection %1. %2</translation>
    </message>
    <message>
        <source>Equivalent positions shown: %1.</source>
        <translation>Positions équivalentes affichées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Equivalent positions hidden.</source>
        <translation>Positions équivalentes masquées.</translation>
    </message>
</context>
<context>
    <name>WindowCenter</name>
    <message>
        <source>Select Centering</source>
        <translation>Choix du centrage</translation>
    </message>
    <message>
        <source>Which type of lattice centering?</source>
        <translation>Quel type de centrage du réseau&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Quarzel</source>
        <translation>Quarzel</translation>
    </message>
    <message>
        <source>© Quarzel<byte value="xd"/>
project</source>
        <translation>© projet<byte value="xd"/>
Quarzel</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Vous utilisez la version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Téléchargement sur le bureau...
Cette fenêtre se fermera à la fin.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Address of the update folder</source>
        <translation>Adresse du dossier des mises à jour</translation>
    </message>
    <message>
        <source>To copy into a web browser</source>
        <translation>À copier dans un navigateur web</translation>
    </message>
</context>
<context>
    <name>WindowExercise</name>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Which space group is to be built? Choose one, or a level for a random one. Or place the starting point on a special position of a random group. The space-group window then marks what you do and gives a hint when asked.</source>
        <translation>Quel groupe d&apos;espace construire&#xa0;? Choisissez-en un, ou un niveau pour un groupe tiré au hasard. Ou placez le point de départ sur une position particulière d&apos;un groupe tiré au hasard. La fenêtre du groupe d&apos;espace note alors ce que vous faites et donne un indice sur demande.</translation>
    </message>
    <message>
        <source>Any monoclinic P group</source>
        <translation>Un groupe monoclinique P quelconque</translation>
    </message>
    <message>
        <source>Any monoclinic C group</source>
        <translation>Un groupe monoclinique C quelconque</translation>
    </message>
    <message>
        <source>Any orthorhombic P group</source>
        <translation>Un groupe orthorhombique P quelconque</translation>
    </message>
    <message>
        <source>Any centred orthorhombic group</source>
        <translation>Un groupe orthorhombique centré quelconque</translation>
    </message>
    <message>
        <source>Any tetragonal group</source>
        <translation>Un groupe quadratique quelconque</translation>
    </message>
    <message>
        <source>Place the starting point: any group</source>
        <translation>Placer le point de départ&#xa0;: groupe quelconque</translation>
    </message>
    <message>
        <source>Place the starting point on a named position</source>
        <translation>Placer le point de départ sur une position nommée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Any trigonal group</source>
        <translation>Un groupe trigonal quelconque</translation>
    </message>
    <message>
        <source>Any hexagonal group</source>
        <translation>Un groupe hexagonal quelconque</translation>
    </message>
    <message>
        <source>Place the starting point: any trigonal group</source>
        <translation>Placer le point de départ&#xa0;: groupe trigonal quelconque</translation>
    </message>
    <message>
        <source>Place the starting point: any hexagonal group</source>
        <translation>Placer le point de départ&#xa0;: groupe hexagonal quelconque</translation>
    </message>
</context>
<context>
    <name>WindowGlide</name>
    <message>
        <source>Select Glide</source>
        <translation>Choix du glissement</translation>
    </message>
    <message>
        <source>What is the direction of the translation?</source>
        <translation>Quelle est la direction de la translation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowGroup</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (n° %2)</translation>
    </message>
    <message>
        <source>%1, origin choice %2</source>
        <translation>%1, choix d&apos;origine %2</translation>
    </message>
    <message>
        <source>Transformation to the standard setting: %1</source>
        <translation>Transformation vers le choix d&apos;axes standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Origin shift to the standard setting: %1, %2, %3</source>
        <translation>Décalage d&apos;origine vers le choix d&apos;axes standard&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <source>The space group could not be named.</source>
        <translation>Le groupe d&apos;espace n&apos;a pas pu être nommé.</translation>
    </message>
    <message>
        <source>Symmetry operations</source>
        <translation>Opérations de symétrie</translation>
    </message>
    <message>
        <source>For %1+ set</source>
        <translation>Pour l&apos;ensemble %1+</translation>
    </message>
    <message>
        <source>Symmetry elements</source>
        <translation>Éléments de symétrie</translation>
    </message>
    <message>
        <source>Equivalent positions of the starting point, as the diagram holds them</source>
        <translation>Positions équivalentes du point de départ, dans le diagramme</translation>
    </message>
    <message>
        <source>(a comma marks the positions of opposite handedness)</source>
        <translation>(une virgule marque les positions de chiralité opposée)</translation>
    </message>
    <message>
        <source>Point group %1 of order %2, Laue class %3, %4</source>
        <translation>Groupe ponctuel %1 d&apos;ordre %2, classe de Laue %3, %4</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Positions de Wyckoff</translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation>Mult.</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>Site symmetry</source>
        <translation>Sym. du site</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>The operations do not form a space group.</source>
        <translation>Les opérations ne forment pas un groupe d&apos;espace.</translation>
    </message>
    <message>
        <source>The other elements cannot make a diagram without this one.</source>
        <translation>Les autres éléments ne peuvent pas former un diagramme sans celui-ci.</translation>
    </message>
    <message>
        <source>From this starting point they would make more than %1 equivalent positions. The diagram is unchanged.</source>
        <translation>À partir de ce point de départ, ils donneraient plus de %1 positions équivalentes. Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>The diagram is unchanged.</source>
        <translation>Le diagramme reste inchangé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Groupe d&apos;espace</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the selected element; File → Undo puts it back</source>
        <translation>Retire l&apos;élément sélectionné&#xa0;; Fichier → Annuler le rétablit</translation>
    </message>
    <message>
        <source>Space group</source>
        <translation>Groupe d&apos;espace</translation>
    </message>
    <message>
        <source>The group&apos;s name and crystal class, its operations, symmetry elements and Wyckoff positions, and the equivalent positions of the starting point</source>
        <translation>Le nom du groupe et sa classe cristalline, ses opérations, ses éléments de symétrie et ses positions de Wyckoff, et les positions équivalentes du point de départ</translation>
    </message>
    <message>
        <source>Shows a hint for the diagram as it stands</source>
        <translation>Affiche un indice pour le diagramme tel qu&apos;il est</translation>
    </message>
    <message>
        <source>Elements entered</source>
        <translation>Éléments saisis</translation>
    </message>
    <message>
        <source>Remove or the Delete key takes the selected element out</source>
        <translation>Retirer ou la touche Suppr enlève l&apos;élément choisi</translation>
    </message>
</context>
<context>
    <name>WindowIntro</name>
    <message>
        <source>Quarzel Diagrams</source>
        <translation>Diagrammes Quarzel</translation>
    </message>
    <message>
        <source>Monoclinic and Orthorhombic 
Quarzel Diagrams</source>
        <translation>Diagrammes Quarzel 
monocliniques et orthorhombiques</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(clavier = Entrée)</translation>
    </message>
</context>
<context>
    <name>WindowLine</name>
    <message>
        <source>Select Axis</source>
        <translation>Choix de l&apos;axe</translation>
    </message>
    <message>
        <source>Which axis is normal to the mirror plane?</source>
        <translation>Quel axe est perpendiculaire au plan miroir&#xa0;?</translation>
    </message>
    <message>
        <source>What axis is parallel to the rotation axis?</source>
        <translation>Quel axe est parallèle à l&apos;axe de rotation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowLocation</name>
    <message>
        <source>Select Point</source>
        <translation>Choix du point</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>Quelles sont les coordonnées réduites du point&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Wyckoff ▸</source>
        <translation>Wyckoff ▸</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Wyckoff ▾</source>
        <translation>Wyckoff ▾</translation>
    </message>
    <message>
        <source>The group&apos;s positions could not be named.</source>
        <translation>Les positions du groupe n&apos;ont pas pu être nommées.</translation>
    </message>
    <message>
        <source>The point&apos;s Wyckoff position could not be found.</source>
        <translation>La position de Wyckoff du point est introuvable.</translation>
    </message>
    <message>
        <source>The point is in the general position, %1.</source>
        <translation>Le point est en position générale, %1.</translation>
    </message>
    <message>
        <source>The point lies on %1 (site symmetry %2)</source>
        <translation>Le point est sur %1 (symétrie du site %2)</translation>
    </message>
    <message>
        <source>x coordinate</source>
        <translation>coordonnée x</translation>
    </message>
    <message>
        <source>y coordinate</source>
        <translation>coordonnée y</translation>
    </message>
    <message>
        <source>z coordinate</source>
        <translation>coordonnée z</translation>
    </message>
    <message>
        <source>Puts back the starting point .1, .1, .1</source>
        <translation>Remet le point de départ en .1, .1, .1</translation>
    </message>
    <message>
        <source>Wyckoff positions</source>
        <translation>Positions de Wyckoff</translation>
    </message>
    <message>
        <source>Shows the Wyckoff position the point lies on, and the group&apos;s positions to put it on</source>
        <translation>Affiche la position de Wyckoff où se trouve le point, et les positions du groupe où le placer</translation>
    </message>
    <message>
        <source>Wyckoff position</source>
        <translation>Position de Wyckoff</translation>
    </message>
    <message>
        <source>The position of the group to put the point on</source>
        <translation>La position du groupe où placer le point</translation>
    </message>
    <message>
        <source>Puts the point on the chosen Wyckoff position</source>
        <translation>Place le point sur la position de Wyckoff choisie</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Select Order</source>
        <translation>Choix de l&apos;ordre</translation>
    </message>
    <message>
        <source>Which screw axis is parallel to c?</source>
        <translation>Quel axe hélicoïdal est parallèle à c&#xa0;?</translation>
    </message>
    <message>
        <source>What is the order of the rotation axis?</source>
        <translation>Quel est l&apos;ordre de l&apos;axe de rotation&#xa0;?</translation>
    </message>
    <message>
        <source>What is the order of the rotoinversion axis?</source>
        <translation>Quel est l&apos;ordre de l&apos;axe de rotoinversion&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowPlane</name>
    <message>
        <source>Select Plane</source>
        <translation>Choix du plan</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis %1</source>
        <translation>Quelle est la coordonnée réduite selon l&apos;axe %1</translation>
    </message>
    <message>
        <source>for the intersection of the plane?</source>
        <translation>de l&apos;intersection avec le plan&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowPoint</name>
    <message>
        <source>Select Point</source>
        <translation>Choix du point</translation>
    </message>
    <message>
        <source>What are the fractional coordinates in %1 plane</source>
        <extracomment>The plane&apos;s two axes: &quot;bc&quot;, &quot;ac&quot; or &quot;ab&quot;.</extracomment>
        <translation>Quelles coordonnées réduites dans le plan %1</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the</source>
        <translation>Quelles sont les coordonnées réduites du</translation>
    </message>
    <message>
        <source>What are the fractional coordinates of the point?</source>
        <translation>Quelles sont les coordonnées réduites du point&#xa0;?</translation>
    </message>
    <message>
        <source>inversion point of the rotoinversion axis?</source>
        <translation>point d&apos;inversion de l&apos;axe de rotoinversion&#xa0;?</translation>
    </message>
    <message>
        <source>for the intersection of the axis?</source>
        <translation>pour l&apos;intersection avec l&apos;axe&#xa0;?</translation>
    </message>
    <message>
        <source>What is the fractional coordinate along axis c</source>
        <translation>Quelle est la coordonnée réduite selon l&apos;axe c</translation>
    </message>
    <message>
        <source>for the height of the axis?</source>
        <translation>pour la cote de l&apos;axe&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>default</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Taille enregistrée × taille fenêtre</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show step index</source>
        <translation>Afficher le n° d&apos;étape</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Saved and printed pictures carry the date and time</source>
        <translation>Les images enregistrées et imprimées portent la date et l&apos;heure</translation>
    </message>
    <message>
        <source>The corner of each projection shows the operations and the centering</source>
        <translation>Le coin de chaque projection indique les opérations et le centrage</translation>
    </message>
    <message>
        <source>The windows speak the language chosen at once.</source>
        <translation>Les fenêtres parlent aussitôt la langue choisie.</translation>
    </message>
</context>
<context>
    <name>WindowTables</name>
    <message>
        <source>Space Groups from the Tables</source>
        <translation>Groupes d&apos;espace des Tables</translation>
    </message>
    <message>
        <source>Type a number or a symbol, then press Enter or double-click a row: the group&apos;s diagram opens, entered as the Tables&apos; generators.</source>
        <translation>Tapez un numéro ou un symbole, puis appuyez sur Entrée ou double-cliquez sur une ligne&#xa0;: le diagramme du groupe s&apos;ouvre, saisi selon les générateurs des Tables.</translation>
    </message>
    <message>
        <source>Number or symbol, for example 14, P21/c or Cmca</source>
        <translation>Numéro ou symbole, par exemple 14, P21/c ou Cmca</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Full symbol</source>
        <translation>Symbole complet</translation>
    </message>
    <message>
        <source>Setting of</source>
        <translation>Choix d&apos;axes de</translation>
    </message>
    <message>
        <source>Cannot be built: %1 Enter opens the standard setting, %2, in its place.</source>
        <translation>Construction impossible&#xa0;: %1 Entrée ouvre à sa place le choix d&apos;axes standard, %2.</translation>
    </message>
    <message>
        <source>Cannot be built: %1</source>
        <translation>Construction impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Number or symbol</source>
        <translation>Numéro ou symbole</translation>
    </message>
    <message>
        <source>Space groups and settings of the Tables</source>
        <translation>Groupes d&apos;espace et choix d&apos;axes des Tables</translation>
    </message>
    <message>
        <source>Enter or a double click opens the diagram of the current row</source>
        <translation>Entrée ou un double clic ouvre le diagramme de la ligne choisie</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, &quot;y and z&quot;; the earlier ones are joined by &quot;%1, %2&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
</context>
</TS>
