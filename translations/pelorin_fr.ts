<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Counter</name>
    <message>
        <source>1st Serve Aces</source>
        <extracomment>Counter: first serves that were aces.</extracomment>
        <translation>Aces de 1re balle</translation>
    </message>
    <message>
        <source>1st Serve Good</source>
        <extracomment>Counter: first serves that were in and started a rally.</extracomment>
        <translation>1res balles en jeu</translation>
    </message>
    <message>
        <source>1st Serve Faults</source>
        <extracomment>Counter: first serves that were faults (out or in the net); a second serve follows.</extracomment>
        <translation>Fautes de 1re balle</translation>
    </message>
    <message>
        <source>1st Serve Lets</source>
        <extracomment>Counter: first serves that touched the net and landed in, to be replayed (let).</extracomment>
        <translation>Lets de 1re balle</translation>
    </message>
    <message>
        <source>2nd Serve Aces</source>
        <extracomment>Counter: second serves that were aces.</extracomment>
        <translation>Aces de 2e balle</translation>
    </message>
    <message>
        <source>2nd Serve Good</source>
        <extracomment>Counter: second serves that were in and started a rally.</extracomment>
        <translation>2es balles en jeu</translation>
    </message>
    <message>
        <source>2nd Serve Faults</source>
        <extracomment>Counter: second serves that were faults, that is double faults.</extracomment>
        <translation>Fautes de 2e balle</translation>
    </message>
    <message>
        <source>2nd Serve Lets</source>
        <extracomment>Counter: second serves that were lets, to be replayed.</extracomment>
        <translation>Lets de 2e balle</translation>
    </message>
    <message>
        <source>Enforced Error</source>
        <extracomment>Counter of rallies lost: the player&apos;s OWN error lost the rally (what is called an unforced error today). Not an error forced by the opponent.</extracomment>
        <translation>Faute directe</translation>
    </message>
    <message>
        <source>Opponent&apos;s Winner</source>
        <extracomment>Counter of rallies lost: the opponent hit a winner.</extracomment>
        <translation>Coup gagnant adverse</translation>
    </message>
    <message>
        <source>Misc. (touched net)</source>
        <extracomment>Counter of rallies lost in any other way, such as the player touching the net. &quot;Misc.&quot; is short for miscellaneous (other).</extracomment>
        <translation>Divers (filet touché)</translation>
    </message>
    <message>
        <source>Opponent Enforced Error</source>
        <extracomment>Counter of rallies won: the OPPONENT&apos;s own (unforced) error gave the player the rally; the mirror of &quot;Enforced Error&quot;.</extracomment>
        <translation>Faute directe adverse</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Counter of rallies won: the player hit a winner.</extracomment>
        <translation>Coup gagnant</translation>
    </message>
    <message>
        <source>Misc. </source>
        <extracomment>Counter of rallies won in any other way. &quot;Misc.&quot; is short for miscellaneous (other); the trailing blank is part of the layout.</extracomment>
        <translation>Divers </translation>
    </message>
</context>
<context>
    <name>CounterGroup</name>
    <message>
        <source>Service Game</source>
        <extracomment>Frame around the counters of the player&apos;s own serves.</extracomment>
        <translation>Jeu de service</translation>
    </message>
    <message>
        <source>Points Lost      (not including serve)</source>
        <extracomment>Frame around the counters of rallies the player lost. Keep the run of blanks before the parenthesis: messages name the group by the words before it.</extracomment>
        <translation>Points perdus      (hors service)</translation>
    </message>
    <message>
        <source>Points Won      (not including serve)</source>
        <extracomment>Frame around the counters of rallies the player won. Keep the run of blanks before the parenthesis: messages name the group by the words before it.</extracomment>
        <translation>Points gagnés      (hors service)</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>empty</source>
        <extracomment>Spoken by the screen reader for a counter&apos;s box or a summary field that holds nothing, e.g. &quot;1st Serve Aces, empty&quot;.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken by the screen reader when a count changes: %1 the counter&apos;s caption, %2 what its box now shows, e.g. &quot;1st Serve Aces, 3&quot;.
----------
A field of the summary page as the screen reader reads it: %1 its caption, %2 what the field shows, e.g. &quot;Total # of Serves, 12&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Undone %1</source>
        <extracomment>Spoken by the screen reader after Undo, on the arrows of the counter it changed, which speak their count themselves: %1 the step taken back (&quot;1st Serve Aces +1&quot;).</extracomment>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Undone %1; %2</source>
        <extracomment>Spoken by the screen reader after Undo: %1 the step taken back, as the Edit menu names it (&quot;1st Serve Aces +1&quot;), %2 the count it left (&quot;1st Serve Aces, 2&quot;).</extracomment>
        <translation>Annulé : %1 ; %2</translation>
    </message>
    <message>
        <source>Redone %1</source>
        <extracomment>Spoken by the screen reader after Redo, on the arrows of the counter it changed, which speak their count themselves: %1 the step brought back (&quot;1st Serve Aces +1&quot;).</extracomment>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Redone %1; %2</source>
        <extracomment>Spoken by the screen reader after Redo: %1 the step brought back, as the Edit menu names it (&quot;1st Serve Aces +1&quot;), %2 the count it left (&quot;1st Serve Aces, 3&quot;).</extracomment>
        <translation>Rétabli : %1 ; %2</translation>
    </message>
    <message>
        <source>Summary page made</source>
        <extracomment>Spoken by the screen reader after View Summary has filled the summary window; the keyboard stays in the main window.</extracomment>
        <translation>Récapitulatif établi</translation>
    </message>
</context>
<context>
    <name>SummaryFigure</name>
    <message>
        <source>Total # of Serves</source>
        <extracomment>Every serve hit, first and second, lets included. &quot;#&quot; means &quot;number&quot;.</extracomment>
        <translation>Nombre de services</translation>
    </message>
    <message>
        <source>Total &quot;In&quot; Serves</source>
        <extracomment>Serves that landed in: aces and good serves. The quotation marks are part of the caption; use the quotation marks of your language.</extracomment>
        <translation>Services «&#xa0;bons&#xa0;»</translation>
    </message>
    <message>
        <source>Percentage &quot;In&quot;</source>
        <extracomment>Share of serves that landed in, in percent of all serves.</extracomment>
        <translation>Pourcentage «&#xa0;bons&#xa0;»</translation>
    </message>
    <message>
        <source>Total &quot;Out&quot; Serves</source>
        <extracomment>Serves that were faults, first and second.</extracomment>
        <translation>Services «&#xa0;fautes&#xa0;»</translation>
    </message>
    <message>
        <source>Percentage &quot;Out&quot;</source>
        <extracomment>Share of serves that were faults, in percent of all serves.</extracomment>
        <translation>Pourcentage «&#xa0;fautes&#xa0;»</translation>
    </message>
    <message>
        <source>Double Faults</source>
        <translation>Doubles fautes</translation>
    </message>
    <message>
        <source>Total Aces</source>
        <translation>Total des aces</translation>
    </message>
    <message>
        <source>Percentage of Aces</source>
        <extracomment>Share of serves that were aces, in percent of all serves.</extracomment>
        <translation>Pourcentage d&apos;aces</translation>
    </message>
    <message>
        <source>Faults</source>
        <extracomment>Serve faults, first and second serve.</extracomment>
        <translation>Fautes</translation>
    </message>
    <message>
        <source>Percentage of Faults</source>
        <extracomment>Share of serves that were faults, in percent of all serves.</extracomment>
        <translation>Pourcentage de fautes</translation>
    </message>
    <message>
        <source>Total Points Played</source>
        <translation>Points joués</translation>
    </message>
    <message>
        <source>Total Points Won</source>
        <translation>Points gagnés</translation>
    </message>
    <message>
        <source>Total Points Lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Enforced Errors</source>
        <extracomment>The player&apos;s OWN errors that lost a point (double faults and rallies lost by an own error): unforced errors in today&apos;s terms.</extracomment>
        <translation>Fautes directes</translation>
    </message>
    <message>
        <source>Percentage of Enforced Errors </source>
        <extracomment>The player&apos;s own errors in percent of all serves. The trailing blank is part of the layout.</extracomment>
        <translation>Pourcentage de fautes directes </translation>
    </message>
    <message>
        <source>Winners</source>
        <extracomment>Points the player won outright: aces and winners.</extracomment>
        <translation>Coups gagnants</translation>
    </message>
    <message>
        <source>Percentage of Winners    </source>
        <extracomment>Aces and winners in percent of all serves. The trailing blanks are part of the layout.</extracomment>
        <translation>Pourcentage de coups gagnants    </translation>
    </message>
</context>
<context>
    <name>pelorin::CountHistory</name>
    <message>
        <source>%1 %2</source>
        <extracomment>An undo step: a counter went up or down, e.g. &quot;1st Serve Faults +1&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 typed “%2”</source>
        <extracomment>An undo step: text typed into a counter&apos;s box, e.g. &quot;1st Serve Faults typed “7.5”&quot;.</extracomment>
        <translation>%1 : saisie « %2 »</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <extracomment>Edit menu. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters. A step&apos;s name follows.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters. A step&apos;s name follows.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>pelorin::Counter</name>
    <message>
        <source>%1: the %2 key counts one more</source>
        <extracomment>Tooltip of a counter&apos;s arrows and box: %1 its caption, %2 its key.</extracomment>
        <translation>%1 : la touche %2 ajoute un</translation>
    </message>
</context>
<context>
    <name>pelorin::Form2</name>
    <message>
        <source>Service Game</source>
        <extracomment>Heading of the summary page&apos;s column of serve figures.</extracomment>
        <translation>Jeu de service</translation>
    </message>
    <message>
        <source>Ground Strokes</source>
        <extracomment>Heading of the summary page&apos;s column of rally figures (points played after the serve).</extracomment>
        <translation>Coups de fond</translation>
    </message>
    <message>
        <source>Summary Page</source>
        <extracomment>Title of the summary page, in a large font above the two columns.</extracomment>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Menu of the summary window.
----------
The Print menu&apos;s one item: prints the summary page. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters (S D F G X C V B U I O J K L).</extracomment>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>The summary page could not be printed: Pelorin&apos;s print library is missing.</source>
        <extracomment>Print found no print library beside the program: the installation is incomplete.</extracomment>
        <translation>Le récapitulatif n&apos;a pas pu être imprimé&#xa0;: la bibliothèque d&apos;impression de Pelorin est introuvable.</translation>
    </message>
    <message>
        <source>The summary page could not be printed: the printer could not be opened.</source>
        <translation>Le récapitulatif n&apos;a pas pu être imprimé&#xa0;: l&apos;imprimante n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Summary page</source>
        <extracomment>What a screen reader calls the summary window, whose caption is &quot;Form2&quot; and stays so.</extracomment>
        <translation>Récapitulatif</translation>
    </message>
</context>
<context>
    <name>pelorin::KeysOverview</name>
    <message>
        <source>Keys</source>
        <extracomment>Title of the keys overview (About, Keys...).</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>In the keys overview: the heading over the menu commands&apos; keys.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Each letter counts one more on its counter, as its lower arrow does, wherever the focus is in Pelorin, in a box too.</source>
        <translation>Chaque lettre ajoute un à son compteur, comme sa flèche du bas, où que soit le focus dans Pelorin, même dans une case.</translation>
    </message>
</context>
<context>
    <name>pelorin::Mainform</name>
    <message>
        <source>not a number</source>
        <extracomment>Ends the message on a counter: ...holds &quot;abc&quot;, which is not a number.</extracomment>
        <translation>ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>more than 32767 in size</source>
        <extracomment>Ends the message on a counter: ...holds &quot;-40000&quot;, which is more than 32767 in size (a negative number whose magnitude is too large).</extracomment>
        <translation>sa valeur absolue dépasse 32767</translation>
    </message>
    <message>
        <source>more than 32767</source>
        <extracomment>Ends the message on a counter: ...holds &quot;40000&quot;, which is more than 32767.</extracomment>
        <translation>cela dépasse 32767</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu. The &amp; marks the key that opens it with Alt.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu that holds the About box.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <extracomment>About menu: shows the About box. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters.</extracomment>
        <translation>À &amp;propos de Pelorin</translation>
    </message>
    <message>
        <source>The counter &quot;%1&quot; under %2 holds &quot;%3&quot;, which is %4.

A counter holds a whole number from 0 to 32767; an empty box counts 0.</source>
        <extracomment>%1 is a counter&apos;s caption, %2 its group (&quot;Service Game&quot;), %3 what its box holds, %4 why that is no count (&quot;not a number&quot;).</extracomment>
        <translation>Le compteur «&#xa0;%1&#xa0;» du groupe «&#xa0;%2&#xa0;» contient «&#xa0;%3&#xa0;»&#xa0;: %4.

Un compteur contient un nombre entier de 0 à 32767&#xa0;; une case vide compte pour 0.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; would be more than 32767, the largest total Pelorin can keep.

The summary page was not changed.</source>
        <extracomment>%1 is the caption of a figure of the summary page (&quot;Total # of Serves&quot;).</extracomment>
        <translation>Le total «&#xa0;%1&#xa0;» dépasserait 32767, le plus grand total que Pelorin puisse tenir.

Le récapitulatif n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>À propos de Pelorin</translation>
    </message>
    <message>
        <source> Pelorin Varnel

A tally of a tennis player&apos;s serves and rally points, kept by hand.

Written by the Pelorin developers.</source>
        <extracomment>Text of the About box. Keep the blank before the product&apos;s name, which stays as it is.</extracomment>
        <translation> Pelorin Varnel

Le relevé, tenu à la main, des services et des points joués d&apos;un joueur de tennis.

Écrit par les développeurs de Pelorin.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu. The &amp; marks the key that opens it with Alt.</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Print (summary window)</source>
        <extracomment>In the keys overview: the summary window&apos;s Print command.</extracomment>
        <translation>Imprimer (récapitulatif)</translation>
    </message>
    <message>
        <source>Vie&amp;w Summary</source>
        <extracomment>File menu: works out the summary page and shows it. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters (S D F G X C V B U I O J K L).</extracomment>
        <translation>&amp;Afficher le récapitulatif</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: ends the program. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ke&amp;ys...</source>
        <extracomment>About menu: shows every key. The &amp; marks the key that chooses it in the open menu; it must not be one of the counting keys&apos; letters.</extracomment>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>No summary page yet. F5 makes it.</source>
        <extracomment>Spoken by the screen reader when the read-page key finds no summary page. F5 is the View Summary key.</extracomment>
        <translation>Pas encore de récapitulatif. F5 l’établit.</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Joins the fields of the summary page as the screen reader reads them one after another.</extracomment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>pelorin::SummaryPrint</name>
    <message>
        <source>Pelorin summary %1</source>
        <extracomment>The name Print suggests for the PDF file of the summary page, without its &quot;.pdf&quot;; %1 is the day, as 2026-12-13.</extracomment>
        <translation>Pelorin résumé %1</translation>
    </message>
</context>
<context>
    <name>pelorin::frmSplash</name>
    <message>
        <source>Kept by hand, point by point</source>
        <extracomment>Credit line of the title window, under the product&apos;s name.</extracomment>
        <translation>Tenu à la main, point par point</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
