# Quilvera demo lexicon: adjectives.
# Morphology: declension paradigm - comparison paradigm (English: comparison only).

concept big.a 9 S*
nl groot : 1 m A3-1
en big : 1 m A2
en large : 1 m A1
fr grand : 1 m A1-1
fr gros : 1b m A6-1
de groß : 1 m A1-3
es grande : 1 m A52-12
it grande : 1 m A2-12

concept small.a 9 S*
nl klein : 1 m A1-1
en small : 1 m A1
en little : 1 m A4
fr petit : 1 m A1-1
de klein : 1 m A1-1
es pequeño : 1 m A1-13
es chico : 1 k6 m A1-1
it piccolo : 1 m A1-13

concept long.a 9
nl lang : 1 m A1-1
en long : 1 m A1
fr long : 1 m A52-1
de lang : 1 m A1-3
es largo : 1 m A1-1
it lungo : 1 m A5-1

concept short.a 9 S*
nl kort : 1 m A1-1
en short : 1 m A1
fr court : 1 m A1-1
de kurz : 1 m A1-4
es corto : 1 m A1-1
it corto : 1 m A1-1
it breve : 1b m A2-1

concept high.a 9 S*
nl hoog : 1 m A3-1
en high : 1 m A1
en tall : 1b m A1
fr haut : 1 m A1-1
fr élevé : 1b m A1-1
de hoch : 1 m A50-12
es alto : 1 m A1-1
it alto : 1 m A1-1

concept tall.a 9 S*
nl lang : 1 m A1-1
nl groot : 1b m A3-1
en tall : 1 m A1
fr grand : 1 m A1-1
de groß : 1 m A1-3
es alto : 1 m A1-1
it alto : 1 m A1-1

concept low.a 9 S*
nl laag : 1 m A3-1
en low : 1 m A1
fr bas : 1 m A6-1
de niedrig : 1 m A1-1
de tief : 1b m A1-1
es bajo : 1 m A1-1
it basso : 1 m A1-1

concept wide.a 9 S*
nl breed : 1 m A3-1
nl wijd : 1b m A1-1
en wide : 1 m A1
en broad : 1 m A1
fr large : 1 m A2-1
de breit : 1 m A1-2
de weit : 1b m A1-2
es ancho : 1 m A1-1
es amplio : 1b m A1-1
it largo : 1 m A5-1
it ampio : 1b m A6-1

concept narrow.a 9 S*
nl smal : 1 m A2-1
en narrow : 1 m A1
fr étroit : 1 m A1-1
de eng : 1 m A1-1
de schmal : 1 m A1-1
es estrecho : 1 m A1-1
es angosto : 1 k6 m A1-1
it stretto : 1 m A1-1

concept thick.a 9 S*
nl dik : 1 m A2-1
en thick : 1 m A1
fr épais : 1 m A6-1
fr gros : 1b m A6-1
de dick : 1 m A1-1
es grueso : 1 m A1-1
it spesso : 1 m A1-1
it grosso : 1b m A1-1

concept fat.a 9
nl dik : 1 m A2-1
en fat : 1 m A2
fr gros : 1 m A6-1
de dick : 1 m A1-1
es gordo : 1 m A1-1
it grasso : 1 m A1-1

concept thin.a 9 S*
nl dun : 1 m A2-1
nl mager : 1b m A1-2
en thin : 1 m A2
fr mince : 1 m A2-1
fr maigre : 1b m A2-1
de dünn : 1 m A1-1
es delgado : 1 m A1-1
es fino : 1b m A1-1
it sottile : 1 m A2-1
it magro : 1b m A1-1

concept heavy.a 9 29
nl zwaar : 1 m A3-2
en heavy : 1 m A1
fr lourd : 1 m A1-1
de schwer : 1 m A1-1
es pesado : 1 m A1-1
it pesante : 1 m A2-1

concept light.a.weight 9 29 S*
nl licht : 1 m A1-1
en light : 1 m A1
fr léger : 1 m A7-1
de leicht : 1 m A1-2
es ligero : 1 m A1-1
es liviano : 1 k6 m A1-1
it leggero : 1 m A1-1

concept light.a.bright 9 S*
nl licht : 1 m A1-1
en light : 1 m A1
en bright : 1 m A1
fr clair : 1 m A1-1
de hell : 1 m A1-1
es claro : 1 m A1-1
es luminoso : 1b m A1-1
it chiaro : 1 m A1-1
it luminoso : 1 m A1-1

concept dark.a 9 S*
nl donker : 1 m A1-2
en dark : 1 m A1
fr sombre : 1 m A2-1
fr obscur : 1 m A1-1
de dunkel : 1 m A2-6
es oscuro : 1 m A1-1
it scuro : 1 m A1-1
it buio : 1 m A6-1

concept new.a 9 S*
nl nieuw : 1 m A1-1
en new : 1 m A1
fr nouveau : 1 m A13-1
fr neuf : 1b m A5-1
de neu : 1 m A1-2
es nuevo : 1 m A1-1
it nuovo : 1 m A1-1

concept old.a 9 S*
nl oud : 1 m A1-1
en old : 1 m A1
fr vieux : 1 m A50-1
fr ancien : 1b m A6-1
de alt : 1 m A1-4
es viejo : 1 m A1-1
es antiguo : 1b m A1-1
it vecchio : 1 m A6-1
it antico : 1b m A3-1

concept young.a 9
nl jong : 1 m A1-1
en young : 1 m A1
fr jeune : 1 m A2-1
de jung : 1 m A1-3
es joven : 1 m A7-1
it giovane : 1 m A2-1

concept good.a 9
nl goed : 1 m A1-10
en good : 1 m A10
fr bon : 1 m A6-10
de gut : 1 m A1-10
es bueno : 1 m A50-10
it buono : 1 m A51-10

concept bad.a 9
nl slecht : 1 m A1-1
en bad : 1 m A11
fr mauvais : 1 m A3-11
de schlecht : 1 m A1-2
es malo : 1 m A51-11
it cattivo : 1 m A1-11

concept beautiful.a 9 S*
nl mooi : 1 m A1-1
nl prachtig : 1b m A1-1
nl knap : 1b m A2-1
en beautiful : 1 m A3
en pretty : 1b m A1
en lovely : 1b m A1
fr beau : 1 m A13-1
fr joli : 1b m A1-1
de schön : 1 m A1-1
de hübsch : 1b m A1-2
es bonito : 1 m A1-1
es hermoso : 1 m A1-1
es bello : 1 l5 m A1-1
es guapo : 1b m A1-1
it bello : 1 m A50-1
it carino : 1b m A1-1

concept ugly.a 9 S*
nl lelijk : 1 m A1-1
en ugly : 1 m A1
fr laid : 1 m A1-1
fr moche : 1 l1 m A2-1
de hässlich : 1 m A1-1
es feo : 1 m A1-1
it brutto : 1 m A1-1

concept nice.a 9 S*
nl leuk : 1 m A1-1
nl fijn : 1 m A1-1
nl prettig : 1 m A1-1
en nice : 1 m A1
en pleasant : 1 m A3
fr agréable : 1 m A2-1
fr chouette : 1 l1 m A2-1
de schön : 1 m A1-1
de angenehm : 1 m A1-1
de nett : 1 m A1-2
es agradable : 1 m A2-1
es bonito : 1b m A1-1
it piacevole : 1 m A2-1
it carino : 1 m A1-1
it bello : 1b m A50-1

concept kind.a 9 S*
nl aardig : 1 m A1-1
nl vriendelijk : 1 m A1-1
nl lief : 1 m A4-1
en kind : 1 m A1
en friendly : 1 m A1
en nice : 1 m A1
fr gentil : 1 m A6-1
fr aimable : 1 m A2-1
fr sympathique : 1 m A2-1
de freundlich : 1 m A1-1
de nett : 1 m A1-2
de lieb : 1 m A1-1
es amable : 1 m A2-1
es simpático : 1 m A1-1
it gentile : 1 m A2-1
it simpatico : 1 m A4-1

concept happy.a 9 30 S*
nl gelukkig : 1 m A1-1
nl blij : 1 m A1-1
en happy : 1 m A1
en glad : 1b m A2
fr heureux : 1 m A4-1
fr content : 1 m A1-1
de glücklich : 1 m A1-1
de froh : 1 m A1-1
es feliz : 1 m A4-1
es contento : 1 m A1-1
es alegre : 1 m A2-1
it felice : 1 m A2-1
it contento : 1 m A1-1

concept sad.a 9 30 S*
nl verdrietig : 1 m A1-1
nl droevig : 1 m A1-1
en sad : 1 m A2
fr triste : 1 m A2-1
de traurig : 1 m A1-1
es triste : 1 m A2-1
it triste : 1 m A2-1

concept angry.a 9 30 S*
nl boos : 1 m A5-3
nl kwaad : 1 m A3-1
en angry : 1 m A1
fr fâché : 1 m A1-1
de böse : 1 m A1-2
de wütend : 1 m A1-1
de sauer : 1 l1 m A2-6
es enfadado : 1 k7 m A1-1
es enojado : 1 k6 m A1-1
it arrabbiato : 1 m A1-1

concept hot.a 9 8 S*
nl heet : 1 m A3-1
en hot : 1 m A2
fr chaud : 1 m A1-1
fr brûlant : 1b m A1-1
de heiß : 1 m A1-2
es caliente : 1 m A2-1
es caluroso : 1b m A1-1
it caldo : 1 m A1-1
it bollente : 1b m A2-1

concept warm.a 9 8 S*
nl warm : 1 m A1-1
en warm : 1 m A1
fr chaud : 1 m A1-1
de warm : 1 m A1-3
es cálido : 1 m A1-1
es templado : 1b m A1-1
it caldo : 1 m A1-1
it tiepido : 1b m A1-1

concept cold.a 9 8
nl koud : 1 m A1-1
en cold : 1 m A1
fr froid : 1 m A1-1
de kalt : 1 m A1-4
es frío : 1 m A1-1
it freddo : 1 m A1-1

concept cool.a 9 8 S*
nl koel : 1 m A1-1
nl fris : 1 m A2-3
en cool : 1 m A1
fr frais : 1 m A56-1
de kühl : 1 m A1-1
es fresco : 1 m A1-1
it fresco : 1 m A3-1

concept fresh.a 9 3 S*
nl vers : 1 m A1-3
nl fris : 1 m A2-3
en fresh : 1 m A1
fr frais : 1 m A56-1
de frisch : 1 m A1-2
es fresco : 1 m A1-1
it fresco : 1 m A3-1

concept dry.a 9
nl droog : 1 m A3-1
en dry : 1 m A1
fr sec : 1 m A57-1
de trocken : 1 m A1-1
es seco : 1 m A1-1
it secco : 1 m A3-1

concept wet.a 9 S*
nl nat : 1 m A2-1
en wet : 1 m A2
fr mouillé : 1 m A1-1
fr humide : 1b m A2-1
de nass : 1 m A1-4
es mojado : 1 m A1-1
it bagnato : 1 m A1-1

concept clean.a 9
nl schoon : 1 m A3-1
en clean : 1 m A1
fr propre : 1 m A2-1
de sauber : 1 m A1-1
es limpio : 1 m A1-1
it pulito : 1 m A1-1

concept dirty.a 9 S*
nl vies : 1 m A5-3
nl vuil : 1 m A1-1
en dirty : 1 m A1
fr sale : 1 m A2-1
de schmutzig : 1 m A1-1
de dreckig : 1 l1 m A1-1
es sucio : 1 m A1-1
it sporco : 1 m A3-1

concept full.a 9
nl vol : 1 m A2-1
en full : 1 m A1
fr plein : 1 m A1-1
de voll : 1 m A1-1
es lleno : 1 m A1-1
it pieno : 1 m A1-1

concept empty.a 9
nl leeg : 1 m A3-1
en empty : 1 m A1
fr vide : 1 m A2-1
de leer : 1 m A1-1
es vacío : 1 m A1-1
it vuoto : 1 m A1-1

concept open.a 9
nl open : 1 m A6-4
en open : 1 m A4
fr ouvert : 1 m A1-1
de offen : 1 m A1-5
es abierto : 1 m A1-1
it aperto : 1 m A1-1

concept closed.a 9 S*
nl dicht : 1 m A1-4
nl gesloten : 1 m A6-4
en closed : 1 m A4
en shut : 1 m A4
fr fermé : 1 m A1-1
de geschlossen : 1 m A1-5
de zu : 1 l1 m A3-5
es cerrado : 1 m A1-1
it chiuso : 1 m A1-1

concept easy.a 9 S*
nl makkelijk : 1 m A1-1
nl gemakkelijk : 1 m A1-1
nl eenvoudig : 1b m A1-1
en easy : 1 m A1
fr facile : 1 m A2-1
fr simple : 1b m A2-1
de leicht : 1 m A1-2
de einfach : 1 m A1-1
es fácil : 1 m A3-1
es sencillo : 1b m A1-1
it facile : 1 m A2-1
it semplice : 1b m A2-1

concept difficult.a 9 S*
nl moeilijk : 1 m A1-1
nl lastig : 1 m A1-1
en difficult : 1 m A3
en hard : 1 m A1
fr difficile : 1 m A2-1
fr dur : 1 m A1-1
de schwierig : 1 m A1-1
de schwer : 1 m A1-1
es difícil : 1 m A3-1
it difficile : 1 m A2-1

concept simple.a 9 S*
nl eenvoudig : 1 m A1-1
nl simpel : 1 m A1-1
en simple : 1 m A1
fr simple : 1 m A2-1
de einfach : 1 m A1-1
es sencillo : 1 m A1-1
es simple : 1 m A2-1
it semplice : 1 m A2-1

concept cheap.a 9 11 S*
nl goedkoop : 1 m A3-1
en cheap : 1 m A1
fr bon marché : 1 m A10-12
de billig : 1 m A1-1
de preiswert : 1 m A1-2
es barato : 1 m A1-1
it economico : 1 m A4-1

concept expensive.a 9 11 S*
nl duur : 1 m A3-2
en expensive : 1 m A3
en dear : 1 k2 m A1
fr cher : 1 m A7-1
de teuer : 1 m A2-6
es caro : 1 m A1-1
it caro : 1 m A1-1

concept rich.a 9 11
nl rijk : 1 m A1-1
en rich : 1 m A1
fr riche : 1 m A2-1
de reich : 1 m A1-1
es rico : 1 m A1-1
it ricco : 1 m A3-1

concept poor.a 9 11
nl arm : 1 m A1-1
en poor : 1 m A1
fr pauvre : 1 m A2-1
de arm : 1 m A1-3
es pobre : 1 m A2-1
it povero : 1 m A1-1

concept fast.a 9 S*
nl snel : 1 m A2-1
nl vlug : 1 m A2-1
en fast : 1 m A1
en quick : 1 m A1
fr rapide : 1 m A2-1
de schnell : 1 m A1-1
es rápido : 1 m A1-1
es veloz : 1 m A4-1
it veloce : 1 m A2-1
it rapido : 1 m A1-1

concept slow.a 9 S*
nl langzaam : 1 m A3-1
nl traag : 1 m A3-1
en slow : 1 m A1
fr lent : 1 m A1-1
de langsam : 1 m A1-1
es lento : 1 m A1-1
it lento : 1 m A1-1

concept strong.a 9
nl sterk : 1 m A1-1
en strong : 1 m A1
fr fort : 1 m A1-1
de stark : 1 m A1-3
es fuerte : 1 m A2-1
it forte : 1 m A2-1

concept weak.a 9
nl zwak : 1 m A2-1
en weak : 1 m A1
fr faible : 1 m A2-1
de schwach : 1 m A1-3
es débil : 1 m A3-1
it debole : 1 m A2-1

concept hard.a 9
nl hard : 1 m A1-1
en hard : 1 m A1
fr dur : 1 m A1-1
de hart : 1 m A1-4
es duro : 1 m A1-1
it duro : 1 m A1-1

concept soft.a 9 S*
nl zacht : 1 m A1-1
en soft : 1 m A1
fr doux : 1 m A53-1
fr mou : 1b m A62-1
de weich : 1 m A1-1
es blando : 1 m A1-1
es suave : 1b m A2-1
it morbido : 1 m A1-1
it molle : 1b m A2-1

concept quiet.a 9 S*
nl stil : 1 m A2-1
nl rustig : 1 m A1-1
en quiet : 1 m A1
en silent : 1b m A3
fr calme : 1 m A2-1
fr tranquille : 1 m A2-1
fr silencieux : 1b m A4-1
de ruhig : 1 m A1-1
de still : 1 m A1-1
de leise : 1b m A1-2
es tranquilo : 1 m A1-1
es silencioso : 1b m A1-1
it tranquillo : 1 m A1-1
it silenzioso : 1b m A1-1
it quieto : 1 m A1-1

concept calm.a 9 S*
nl kalm : 1 m A1-1
nl rustig : 1 m A1-1
en calm : 1 m A1
fr calme : 1 m A2-1
de ruhig : 1 m A1-1
de gelassen : 1 m A1-1
es tranquilo : 1 m A1-1
es calmado : 1 m A1-1
it calmo : 1 m A1-1
it tranquillo : 1 m A1-1

concept loud.a 9 16 S*
nl luid : 1 m A1-1
nl hard : 1b m A1-1
en loud : 1 m A1
fr fort : 1 m A1-1
fr bruyant : 1 m A1-1
de laut : 1 m A1-2
es fuerte : 1 m A2-1
es ruidoso : 1 m A1-1
it forte : 1 m A2-1
it rumoroso : 1 m A1-1

concept sweet.a 9 3 S*
nl zoet : 1 m A1-1
en sweet : 1 m A1
fr sucré : 1 m A1-1
fr doux : 1 m A53-1
de süß : 1 m A1-2
es dulce : 1 m A2-1
it dolce : 1 m A2-1

concept sour.a 9 3 S*
nl zuur : 1 m A3-2
en sour : 1 m A1
fr acide : 1 m A2-1
fr aigre : 1 m A2-1
de sauer : 1 m A2-6
es ácido : 1 m A1-1
es agrio : 1 m A1-1
it acido : 1 m A1-1
it aspro : 1 m A1-1

concept bitter.a 9 3
nl bitter : 1 m A1-2
en bitter : 1 m A1
fr amer : 1 m A7-1
de bitter : 1 m A1-1
es amargo : 1 m A1-1
it amaro : 1 m A1-1

concept tasty.a 9 3 S*
nl lekker : 1 m A1-2
en tasty : 1 m A1
en delicious : 1 m A3
fr bon : 1 m A6-10
fr délicieux : 1 m A4-1
de lecker : 1 m A1-1
de köstlich : 1 l2 m A1-1
es rico : 1 m A1-1
es sabroso : 1 m A1-1
es delicioso : 1 m A1-1
it buono : 1 m A51-10
it gustoso : 1 m A1-1
it delizioso : 1 m A1-1

concept hungry.a 9 3
nl hongerig : 1 m A1-1
en hungry : 1 m A1
fr affamé : 1 m A1-1
de hungrig : 1 m A1-1
es hambriento : 1 m A1-1
it affamato : 1 m A1-1

concept thirsty.a 9 3
nl dorstig : 1 m A1-1
en thirsty : 1 m A1
fr assoiffé : 1 m A1-1
de durstig : 1 m A1-1
es sediento : 1 m A1-1
it assetato : 1 m A1-1

concept tired.a 9 S*
nl moe : 1 m A6-1
nl vermoeid : 1 m A1-1
en tired : 1 m A3
fr fatigué : 1 m A1-1
de müde : 1 m A1-2
es cansado : 1 m A1-1
it stanco : 1 m A3-1

concept ill.a 9 2 S*
nl ziek : 1 m A1-1
en ill : 1 m A4
en sick : 1 m A1
fr malade : 1 m A2-1
de krank : 1 m A1-3
es enfermo : 1 m A1-1
it malato : 1 m A1-1

concept healthy.a 9 2
nl gezond : 1 m A1-1
en healthy : 1 m A1
fr sain : 1 m A1-1
de gesund : 1 m A1-4
es sano : 1 m A1-1
it sano : 1 m A1-1

concept dead.a 9
nl dood : 1 m A3-4
en dead : 1 m A4
fr mort : 1 m A1-1
de tot : 1 m A1-5
es muerto : 1 m A1-1
it morto : 1 m A1-1

concept alive.a 9 S*
nl levend : 1 m A1-4
en alive : 1 m A4
en living : 1 m A4
fr vivant : 1 m A1-1
de lebendig : 1 m A1-1
es vivo : 1 m A1-1
it vivo : 1 m A1-1

concept right.a.correct 9 S*
nl juist : 1 m A1-1
nl correct : 1 m A1-1
nl goed : 1b m A1-10
en right : 1 m A4
en correct : 1 m A3
fr juste : 1 m A2-1
fr correct : 1 m A1-1
fr exact : 1 m A1-1
de richtig : 1 m A1-1
es correcto : 1 m A1-1
es exacto : 1b m A1-1
it giusto : 1 m A1-1
it corretto : 1 m A1-1

concept wrong.a 9 S*
nl fout : 1 m A1-4
nl verkeerd : 1 m A1-4
nl onjuist : 1 l2 m A1-4
en wrong : 1 m A4
fr faux : 1 m A54-1
de falsch : 1 m A1-2
es equivocado : 1 m A1-1
es incorrecto : 1 m A1-1
it sbagliato : 1 m A1-1

concept right.a.side 9
nl rechter : 1 m A6-4
en right : 1 m A4
fr droit : 1 m A1-1
de recht : 1 m A1-5
es derecho : 1 m A1-1
it destro : 1 m A1-1

concept left.a 9
nl linker : 1 m A6-4
en left : 1 m A4
fr gauche : 1 m A2-1
de link : 1 m A1-5
es izquierdo : 1 m A1-1
it sinistro : 1 m A1-1

concept true.a 9 S*
nl waar : 1 m A3-2
nl echt : 1b m A1-1
en true : 1 m A1
fr vrai : 1 m A1-1
de wahr : 1 m A1-1
es verdadero : 1 m A1-1
es cierto : 1 m A1-1
it vero : 1 m A1-1

concept real.a 9 S*
nl echt : 1 m A1-1
nl werkelijk : 1 m A1-1
en real : 1 m A3
fr réel : 1 m A6-1
fr vrai : 1b m A1-1
de echt : 1 m A1-2
de wirklich : 1 m A1-1
es real : 1 m A3-1
es verdadero : 1b m A1-1
it reale : 1 m A2-1
it vero : 1b m A1-1

concept important.a 9
nl belangrijk : 1 m A1-1
en important : 1 m A3
fr important : 1 m A1-1
de wichtig : 1 m A1-1
es importante : 1 m A2-1
it importante : 1 m A2-1

concept interesting.a 9
nl interessant : 1 m A1-1
en interesting : 1 m A3
fr intéressant : 1 m A1-1
de interessant : 1 m A1-2
es interesante : 1 m A2-1
it interessante : 1 m A2-1

concept boring.a 9 S*
nl saai : 1 m A1-1
nl vervelend : 1b m A1-1
en boring : 1 m A3
en dull : 1 m A1
fr ennuyeux : 1 m A4-1
de langweilig : 1 m A1-1
es aburrido : 1 m A1-1
it noioso : 1 m A1-1

concept funny.a 9 S*
nl grappig : 1 m A1-1
nl leuk : 1b m A1-1
en funny : 1 m A1
en amusing : 1 m A3
fr drôle : 1 m A2-1
fr amusant : 1 m A1-1
de lustig : 1 m A1-1
de witzig : 1 m A1-1
es gracioso : 1 m A1-1
es divertido : 1 m A1-1
it divertente : 1 m A2-1
it buffo : 1 m A1-1

concept strange.a 9 S*
nl vreemd : 1 m A1-1
nl raar : 1 m A3-2
en strange : 1 m A1
en odd : 1 m A1
en weird : 1 l1 m A1
fr étrange : 1 m A2-1
fr bizarre : 1 m A2-1
de seltsam : 1 m A1-1
de komisch : 1 m A1-1
es extraño : 1 m A1-1
es raro : 1 m A1-1
it strano : 1 m A1-1

concept foreign.a 9 S*
nl buitenlands : 1 m A1-4
nl vreemd : 1b m A1-1
en foreign : 1 m A4
fr étranger : 1 m A7-1
de ausländisch : 1 m A1-5
de fremd : 1 m A1-2
es extranjero : 1 m A1-1
it straniero : 1 m A1-1

concept same.a 9 S*
nl zelfde : 1 m A6-4
en same : 1 m A4
fr même : 1 m A2-1
de gleich : 1 m A1-5
de selbe : 1 m A1-5
es mismo : 1 m A1-1
it stesso : 1 m A1-1
it medesimo : 1 l2 m A1-1

concept different.a 9 S*
nl anders : 1 m A6-4
nl verschillend : 1 m A1-1
en different : 1 m A3
fr différent : 1 m A1-1
de anders : 1 m A3-5
de verschieden : 1 m A1-1
es diferente : 1 m A2-1
es distinto : 1 m A1-1
it diverso : 1 m A1-1
it differente : 1 m A2-1

concept free.a.liberty 9 24
nl vrij : 1 m A1-1
en free : 1 m A1
fr libre : 1 m A2-1
de frei : 1 m A1-2
es libre : 1 m A2-1
it libero : 1 m A1-1

concept free.a.of_charge 9 11 S*
nl gratis : 1 m A6-4
nl kosteloos : 1 l2 m A5-4
en free : 1 m A1
fr gratuit : 1 m A1-1
de kostenlos : 1 m A1-5
de gratis : 1 m A3-5
es gratis : 1 m A6-1
es gratuito : 1 m A1-1
it gratuito : 1 m A1-1
it gratis : 1 m A7-1

concept busy.a 9 S*
nl druk : 1 m A2-1
nl bezig : 1b m A1-4
en busy : 1 m A1
fr occupé : 1 m A1-1
de beschäftigt : 1 m A1-5
de besetzt : 1b m A1-5
es ocupado : 1 m A1-1
it occupato : 1 m A1-1
it impegnato : 1 m A1-1

concept ready.a 9 S*
nl klaar : 1 m A3-4
nl gereed : 1 l2 m A3-4
en ready : 1 m A4
fr prêt : 1 m A1-1
de bereit : 1 m A1-5
de fertig : 1 m A1-5
es listo : 1 m A1-1
es preparado : 1 m A1-1
it pronto : 1 m A1-1

concept possible.a 9
nl mogelijk : 1 m A1-4
en possible : 1 m A3
fr possible : 1 m A2-1
de möglich : 1 m A1-5
es posible : 1 m A2-1
it possibile : 1 m A2-1

concept necessary.a 9 S*
nl nodig : 1 m A1-4
nl noodzakelijk : 1 m A1-4
en necessary : 1 m A3
fr nécessaire : 1 m A2-1
de nötig : 1 m A1-5
de notwendig : 1 m A1-5
es necesario : 1 m A1-1
it necessario : 1 m A6-1

concept sure.a 9 S*
nl zeker : 1 m A1-2
en sure : 1 m A1
en certain : 1 m A3
fr sûr : 1 m A1-1
fr certain : 1 m A1-1
de sicher : 1 m A1-1
es seguro : 1 m A1-1
es cierto : 1 m A1-1
it sicuro : 1 m A1-1
it certo : 1 m A1-1

concept safe.a 9
nl veilig : 1 m A1-1
en safe : 1 m A1
fr sûr : 1 m A1-1
de sicher : 1 m A1-1
es seguro : 1 m A1-1
it sicuro : 1 m A1-1

concept dangerous.a 9
nl gevaarlijk : 1 m A1-1
en dangerous : 1 m A3
fr dangereux : 1 m A4-1
de gefährlich : 1 m A1-1
es peligroso : 1 m A1-1
it pericoloso : 1 m A1-1

concept careful.a 9 S*
nl voorzichtig : 1 m A1-1
en careful : 1 m A3
fr prudent : 1 m A1-1
fr attentif : 1b m A5-1
de vorsichtig : 1 m A1-1
es cuidadoso : 1 m A1-1
es prudente : 1 m A2-1
it prudente : 1 m A2-1
it attento : 1b m A1-1

concept famous.a 9 S*
nl beroemd : 1 m A1-1
nl bekend : 1b m A1-1
en famous : 1 m A3
en well-known : 1b m A4
fr célèbre : 1 m A2-1
fr connu : 1b m A1-1
de berühmt : 1 m A1-2
de bekannt : 1b m A1-2
es famoso : 1 m A1-1
es conocido : 1b m A1-1
it famoso : 1 m A1-1
it celebre : 1 m A2-1
it noto : 1b m A1-1

concept married.a 9 25
nl getrouwd : 1 m A1-4
en married : 1 m A4
fr marié : 1 m A1-1
de verheiratet : 1 m A1-5
es casado : 1 m A1-1
it sposato : 1 m A1-1

concept alone.a 9 S*
nl alleen : 1 m A6-4
en alone : 1 m A4
fr seul : 1 m A1-1
de allein : 1 m A3-5
es solo : 1 m A1-1
it solo : 1 m A1-1

concept whole.a 9 S*
nl heel : 1 m A3-4
nl geheel : 1 l2 m A3-4
en whole : 1 m A4
en entire : 1 m A4
fr entier : 1 m A7-1
de ganz : 1 m A1-5
es entero : 1 m A1-1
it intero : 1 m A1-1

concept last.a 9
nl laatst : 1 m A1-4
en last : 1 m A4
fr dernier : 1 m A7-1
de letzt : 1 m A1-5
es último : 1 m A1-1
it ultimo : 1 m A1-1

concept next.a 9 S*
nl volgend : 1 m A1-4
en next : 1 m A4
fr prochain : 1 m A1-1
fr suivant : 1 m A1-1
de nächst : 1 m A1-5
es próximo : 1 m A1-1
es siguiente : 1 m A2-1
it prossimo : 1 m A1-1
it seguente : 1 m A2-1

concept own.a 9 S*
nl eigen : 1 m A6-4
en own : 1 m A4
fr propre : 1 m A2-1
de eigen : 1 m A1-5
es propio : 1 m A1-1
it proprio : 1 m A6-1

concept clear.a 9 S*
nl duidelijk : 1 m A1-1
nl helder : 1b m A1-2
en clear : 1 m A1
fr clair : 1 m A1-1
de klar : 1 m A1-1
de deutlich : 1 m A1-1
es claro : 1 m A1-1
it chiaro : 1 m A1-1

concept normal.a 9 S*
nl normaal : 1 m A3-1
nl gewoon : 1b m A3-1
en normal : 1 m A3
en ordinary : 1b m A3
fr normal : 1 m A8-1
de normal : 1 m A1-1
es normal : 1 m A3-1
it normale : 1 m A2-1

concept modern.a 9
nl modern : 1 m A1-1
en modern : 1 m A3
fr moderne : 1 m A2-1
de modern : 1 m A1-1
es moderno : 1 m A1-1
it moderno : 1 m A1-1

concept polite.a 9 S*
nl beleefd : 1 m A1-1
en polite : 1 m A1
fr poli : 1 m A1-1
de höflich : 1 m A1-1
es educado : 1 m A1-1
es cortés : 1 m A8-1
it educato : 1 m A1-1
it cortese : 1 m A2-1

concept lazy.a 9 S*
nl lui : 1 m A1-1
en lazy : 1 m A1
fr paresseux : 1 m A4-1
de faul : 1 m A1-1
es perezoso : 1 m A1-1
es vago : 1 l1 m A1-1
it pigro : 1 m A1-1

concept clever.a 9 S*
nl slim : 1 m A2-1
nl intelligent : 1 m A1-1
nl knap : 1b m A2-1
en clever : 1 m A1
en intelligent : 1 m A3
en smart : 1 m A1
fr intelligent : 1 m A1-1
de klug : 1 m A1-3
de intelligent : 1 m A1-2
de schlau : 1 m A1-2
es listo : 1 m A1-1
es inteligente : 1 m A2-1
it intelligente : 1 m A2-1
it bravo : 1b m A1-1

concept stupid.a 9 S*
nl dom : 1 m A2-1
nl stom : 1 l1 m A2-1
en stupid : 1 m A3
en dumb : 1 k3 m A1
fr bête : 1 m A2-1
fr stupide : 1 m A2-1
de dumm : 1 m A1-3
de blöd : 1 l1 m A1-2
es tonto : 1 m A1-1
es estúpido : 1 m A1-1
it stupido : 1 m A1-1
it sciocco : 1 m A3-1

concept great.a 9 S*
nl geweldig : 1 m A1-1
nl fantastisch : 1 m A1-1
nl super : 1 l1 m A6-4
en great : 1 m A1
en wonderful : 1 m A3
en fantastic : 1 m A3
fr formidable : 1 m A2-1
fr génial : 1 l1 m A8-1
fr super : 1 l1 m A10-1
de toll : 1 l1 m A1-1
de großartig : 1 m A1-1
de super : 1 l1 m A3-5
es estupendo : 1 m A1-1
es genial : 1 m A3-1
es fantástico : 1 m A1-1
it fantastico : 1 m A4-1
it magnifico : 1 m A4-1
it splendido : 1 m A1-1

concept terrible.a 9 S*
nl verschrikkelijk : 1 m A1-1
nl vreselijk : 1 m A1-1
nl erg : 1b m A1-1
en terrible : 1 m A3
en awful : 1 m A3
fr terrible : 1 m A2-1
fr affreux : 1 m A4-1
de schrecklich : 1 m A1-1
de furchtbar : 1 m A1-1
es terrible : 1 m A2-1
es horrible : 1 m A2-1
it terribile : 1 m A2-1
it orribile : 1 m A2-1

concept sharp.a 9 S*
nl scherp : 1 m A1-1
en sharp : 1 m A1
fr tranchant : 1 m A1-1
fr aiguisé : 1 m A1-1
de scharf : 1 m A1-3
es afilado : 1 m A1-1
it affilato : 1 m A1-1
it tagliente : 1 m A2-1

concept round.a 9 S*
nl rond : 1 m A1-1
en round : 1 m A1
fr rond : 1 m A1-1
de rund : 1 m A1-2
es redondo : 1 m A1-1
it rotondo : 1 m A1-1
it tondo : 1 m A1-1

concept deep.a 9
nl diep : 1 m A1-1
en deep : 1 m A1
fr profond : 1 m A1-1
de tief : 1 m A1-1
es profundo : 1 m A1-1
it profondo : 1 m A1-1

concept far.a 9 S*
nl ver : 1 m A2-2
en far : 1 m A12
fr lointain : 1 m A1-1
de weit : 1 m A1-2
de fern : 1 m A1-1
es lejano : 1 m A1-1
it lontano : 1 m A1-1

concept near.a 9 S*
nl dichtbij : 1 m A6-4
en near : 1 m A1
en close : 1 m A1
fr proche : 1 m A2-1
de nah : 1 m A1-13
es cercano : 1 m A1-1
it vicino : 1 m A1-1

concept blind.a 9 2
nl blind : 1 m A1-4
en blind : 1 m A4
fr aveugle : 1 m A2-1
de blind : 1 m A1-5
es ciego : 1 m A1-1
it cieco : 1 m A3-1

concept deaf.a 9 2 S*
nl doof : 1 m A4-4
en deaf : 1 m A4
fr sourd : 1 m A1-1
de taub : 1 m A1-5
de gehörlos : 1 m A1-5
es sordo : 1 m A1-1
it sordo : 1 m A1-1

concept broken.a 9 S*
nl kapot : 1 m A2-4
nl stuk : 1 m A6-4
en broken : 1 m A4
fr cassé : 1 m A1-1
de kaputt : 1 m A1-5
es roto : 1 m A1-1
it rotto : 1 m A1-1

# Colours.

concept white.a 9 28
nl wit : 1 m A2-1
en white : 1 m A1
fr blanc : 1 m A11-1
de weiß : 1 m A1-2
es blanco : 1 m A1-1
it bianco : 1 m A3-1

concept black.a 9 28
nl zwart : 1 m A1-1
en black : 1 m A1
fr noir : 1 m A1-1
de schwarz : 1 m A1-4
es negro : 1 m A1-1
it nero : 1 m A1-1

concept red.a 9 28
nl rood : 1 m A3-1
en red : 1 m A2
fr rouge : 1 m A2-1
de rot : 1 m A1-4
es rojo : 1 m A1-1
it rosso : 1 m A1-1

concept blue.a 9 28 S*
nl blauw : 1 m A1-1
en blue : 1 m A1
fr bleu : 1 m A1-1
de blau : 1 m A1-1
es azul : 1 m A3-1
it blu : 1 m A7-1
it azzurro : 1b m A1-1

concept green.a 9 28
nl groen : 1 m A1-1
en green : 1 m A1
fr vert : 1 m A1-1
de grün : 1 m A1-1
es verde : 1 m A2-1
it verde : 1 m A2-1

concept yellow.a 9 28
nl geel : 1 m A3-1
en yellow : 1 m A1
fr jaune : 1 m A2-1
de gelb : 1 m A1-1
es amarillo : 1 m A1-1
it giallo : 1 m A1-1

concept brown.a 9 28 S*
nl bruin : 1 m A1-1
en brown : 1 m A1
fr brun : 1 m A1-1
fr marron : 1 m A10-1
de braun : 1 m A1-1
es marrón : 1 m A8-1
es castaño : 1b m A1-1
it marrone : 1 m A2-1

concept grey.a 9 28 S*
nl grijs : 1 m A5-3
en grey : 1 k2 m A1
en gray : 1 k3 m A1
fr gris : 1 m A3-1
de grau : 1 m A1-1
es gris : 1 m A3-1
it grigio : 1 m A6-1

concept orange.a 9 28
nl oranje : 1 m A6-4
en orange : 1 m A4
fr orange : 1 m A10-1
de orange : 1 m A3-5
es naranja : 1 m A6-1
it arancione : 1 m A2-1

concept pink.a 9 28
nl roze : 1 m A6-4
en pink : 1 m A1
fr rose : 1 m A2-1
de rosa : 1 m A3-5
es rosa : 1 m A6-1
it rosa : 1 m A7-1

concept purple.a 9 28 S*
nl paars : 1 m A1-4
en purple : 1 m A4
fr violet : 1 m A6-1
de lila : 1 m A3-5
de violett : 1 m A1-5
es morado : 1 m A1-1
es violeta : 1 m A6-1
it viola : 1 m A7-1
