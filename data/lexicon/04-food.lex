# Quilvera demo lexicon: food and drink.

concept food.n 7 3 S*
nl eten : 1 g3 m N0
nl voedsel : 1 g3 m N0
nl voeding : 1 g4 l2 m N0
en food : 1 m N1
fr nourriture : 1 g2 m N0
fr aliment : 1b g1 m N1
de Essen : 1 g3 m N8
de Nahrung : 1 g2 m N0
de Lebensmittel : 1b g3 m N8
es comida : 1 g2 m N1
es alimento : 1b g1 m N1
it cibo : 1 g1 m N1
it alimento : 1b g1 m N1

concept meal.n 7 3 S*
nl maaltijd : 1 g4 m N1
nl maal : 1 g3 l2 m N3
en meal : 1 m N1
fr repas : 1 g1 m N2
de Mahlzeit : 1 g2 m N5
de Essen : 1b g3 m N8
es comida : 1 g2 m N1
it pasto : 1 g1 m N1

concept breakfast.n 7 3 S*
nl ontbijt : 1 g3 m N1
en breakfast : 1 m N1
fr petit-déjeuner : 1 g1 m N53
fr déjeuner : 1 g1 k8 m N1
de Frühstück : 1 g3 m N1
es desayuno : 1 g1 m N1
it colazione : 1 g2 m N3
it prima colazione : 1 g2 m N15

concept lunch.n 7 3 S*
nl lunch : 1 g4 m N1
nl middageten : 1 g3 m N0
en lunch : 1 m N2
fr déjeuner : 1 g1 m N1
fr dîner : 1 g1 k8 m N1
de Mittagessen : 1 g3 m N8
es almuerzo : 1 g1 m N1
es comida : 1b g2 k7 m N1
it pranzo : 1 g1 m N1

concept dinner.n 7 3 S*
nl avondeten : 1 g3 m N0
nl diner : 1 g3 m N6
en dinner : 1 m N1
en supper : 1 m N1
fr dîner : 1 g1 m N1
fr souper : 1 g1 k8 m N1
de Abendessen : 1 g3 m N8
de Abendbrot : 1 g3 k9 m N0
es cena : 1 g2 m N1
it cena : 1 g2 m N2

concept bread.n 7 3
nl brood : 1 g3 m N3
en bread : 1 n2 m N0
fr pain : 1 g1 m N1
de Brot : 1 g3 m N1
es pan : 1 g1 m N2
it pane : 1 g1 m N3

concept roll.n.bread 7 3 S*
nl broodje : 1 g3 m N6
en roll : 1 m N1
en bun : 1 m N1
fr petit pain : 1 g1 m N53
de Brötchen : 1 g3 m N8
de Semmel : 1 g2 k10 m N4
es panecillo : 1 g1 m N1
es bollo : 1 g1 m N1
it panino : 1 g1 m N1

concept sandwich.n 7 3 S*
nl boterham : 1 g4 m N2
nl sandwich : 1 g4 m N11
en sandwich : 1 m N2
fr sandwich : 1 g1 m N1
de Butterbrot : 1 g3 m N1
de Sandwich : 1 g3 m N7
es bocadillo : 1 g1 k7 m N1
es sándwich : 1 g1 m N2
it panino : 1 g1 m N1
it tramezzino : 1 g1 m N1

concept butter.n 7 3
nl boter : 1 g4 n2 m N0
en butter : 1 n2 m N0
fr beurre : 1 g1 n2 m N0
de Butter : 1 g2 n2 m N0
es mantequilla : 1 g2 n2 m N0
it burro : 1 g1 n2 m N0

concept cheese.n 7 3
nl kaas : 1 g4 m N5
en cheese : 1 m N1
fr fromage : 1 g1 m N1
de Käse : 1 g1 m N8
es queso : 1 g1 m N1
it formaggio : 1 g1 m N10

concept egg.n 7 3
nl ei : 1 g3 m N8
en egg : 1 m N1
fr oeuf : 1 g1 m N1
de Ei : 1 g3 m N3
es huevo : 1 g1 m N1
it uovo : 1 g1 m N14

concept milk.n 7 3
nl melk : 1 g4 n2 m N0
en milk : 1 n2 m N0
fr lait : 1 g1 n2 m N0
de Milch : 1 g2 n2 m N0
es leche : 1 g2 n2 m N0
it latte : 1 g1 n2 m N0

concept water.n 7 3
nl water : 1 g3 n2 m N0
en water : 1 n2 m N0
fr eau : 1 g2 m N4
de Wasser : 1 g3 n2 m N0
es agua : 1 g2 m N1
it acqua : 1 g2 m N2

concept coffee.n 7 3
nl koffie : 1 g4 m N0
en coffee : 1 m N0
fr café : 1 g1 m N1
de Kaffee : 1 g1 m N7
es café : 1 g1 m N1
it caffè : 1 g1 m N4

concept tea.n 7 3
nl thee : 1 g4 m N9
en tea : 1 m N0
fr thé : 1 g1 m N1
de Tee : 1 g1 m N7
es té : 1 g1 m N1
it tè : 1 g1 m N4

concept beer.n 7 3 S*
nl bier : 1 g3 m N1
nl pils : 1 g3 m N0
en beer : 1 m N1
fr bière : 1 g2 m N1
de Bier : 1 g3 m N1
es cerveza : 1 g2 m N1
it birra : 1 g2 m N2

concept wine.n 7 3
nl wijn : 1 g4 m N1
en wine : 1 m N1
fr vin : 1 g1 m N1
de Wein : 1 g1 m N1
es vino : 1 g1 m N1
it vino : 1 g1 m N1

concept juice.n 7 3 S*
nl sap : 1 g3 m N2
en juice : 1 m N1
fr jus : 1 g1 m N2
de Saft : 1 g1 m N2
es zumo : 1 g1 k7 m N1
es jugo : 1 g1 k6 m N1
it succo : 1 g1 m N5
it spremuta : 1b g2 m N2

concept drink.n 7 3 S*
nl drank : 1 g4 m N1
nl drankje : 1 g3 m N6
en drink : 1 m N1
en beverage : 1 l2 m N1
fr boisson : 1 g2 m N1
de Getränk : 1 g3 m N1
es bebida : 1 g2 m N1
it bevanda : 1 g2 m N2
it bibita : 1b g2 m N2

concept sugar.n 7 3
nl suiker : 1 g4 m N6
en sugar : 1 m N0
fr sucre : 1 g1 m N1
de Zucker : 1 g1 m N8
es azúcar : 1 g1 m N2
it zucchero : 1 g1 m N1

concept salt.n 7 3
nl zout : 1 g3 m N1
en salt : 1 m N1
fr sel : 1 g1 m N1
de Salz : 1 g3 m N1
es sal : 1 g2 m N2
it sale : 1 g1 m N3

concept pepper.n 7 3
nl peper : 1 g4 m N6
en pepper : 1 m N1
fr poivre : 1 g1 m N1
de Pfeffer : 1 g1 m N8
es pimienta : 1 g2 m N1
it pepe : 1 g1 m N3

concept oil.n 7 3
nl olie : 1 g4 m N9
en oil : 1 m N1
fr huile : 1 g2 m N1
de Öl : 1 g3 m N1
es aceite : 1 g1 m N1
it olio : 1 g1 m N10

concept flour.n 7 3 S*
nl meel : 1 g3 m N0
nl bloem : 1 g4 m N0
en flour : 1 m N0
fr farine : 1 g2 m N0
de Mehl : 1 g3 m N0
es harina : 1 g2 m N0
it farina : 1 g2 m N0

concept meat.n 7 3
nl vlees : 1 g3 m N0
en meat : 1 m N1
fr viande : 1 g2 m N1
de Fleisch : 1 g3 m N0
es carne : 1 g2 m N1
it carne : 1 g2 m N3

concept fish.n.food 7 3
nl vis : 1 g4 m N2
en fish : 1 m N5
fr poisson : 1 g1 m N1
de Fisch : 1 g1 m N1
es pescado : 1 g1 m N1
it pesce : 1 g1 m N3

concept chicken.n.food 7 3 S*
nl kip : 1 g4 m N2
en chicken : 1 m N1
fr poulet : 1 g1 m N1
de Hähnchen : 1 g3 m N8
de Huhn : 1b g3 m N3
es pollo : 1 g1 m N1
it pollo : 1 g1 m N1

concept beef.n 7 3 S*
nl rundvlees : 1 g3 m N0
en beef : 1 m N0
fr boeuf : 1 g1 m N0
de Rindfleisch : 1 g3 m N0
es carne de vaca : 1 g2 m N0
es ternera : 1b g2 k7 m N0
es carne de res : 1 g2 k6 m N0
it manzo : 1 g1 m N0

concept pork.n 7 3 S*
nl varkensvlees : 1 g3 m N0
en pork : 1 m N0
fr porc : 1 g1 m N0
de Schweinefleisch : 1 g3 m N0
es carne de cerdo : 1 g2 m N0
es cerdo : 1b g1 m N0
it maiale : 1 g1 m N0
it carne di maiale : 1 g2 m N0

concept ham.n 7 3
nl ham : 1 g4 m N2
en ham : 1 m N1
fr jambon : 1 g1 m N1
de Schinken : 1 g1 m N8
es jamón : 1 g1 m N4
it prosciutto : 1 g1 m N1

concept sausage.n 7 3 S*
nl worst : 1 g4 m N1
en sausage : 1 m N1
fr saucisse : 1 g2 m N1
fr saucisson : 1b g1 m N1
de Wurst : 1 g2 m N2
es salchicha : 1 g2 m N1
es embutido : 1b g1 m N1
it salsiccia : 1 g2 m N8

concept soup.n 7 3 S*
nl soep : 1 g4 m N1
en soup : 1 m N1
fr soupe : 1 g2 m N1
fr potage : 1 g1 m N1
de Suppe : 1 g2 m N4
es sopa : 1 g2 m N1
it zuppa : 1 g2 m N2
it minestra : 1 g2 m N2

concept rice.n 7 3
nl rijst : 1 g4 m N0
en rice : 1 m N0
fr riz : 1 g1 m N2
de Reis : 1 g1 m N0
es arroz : 1 g1 m N3
it riso : 1 g1 m N0

concept pasta.n 7 3 S*
nl pasta : 1 g4 m N7
en pasta : 1 m N0
fr pâtes : 1 g2 n1 m N6
de Nudeln : 1 n1 m N19
de Pasta : 1 g2 m N0
es pasta : 1 g2 m N1
it pasta : 1 g2 m N2

concept potato.n 7 3 S*
nl aardappel : 1 g4 m N6,N1
en potato : 1 m N2
fr pomme de terre : 1 g2 m N1x1
de Kartoffel : 1 g2 m N4
de Erdapfel : 1 g1 k4 m N9
es patata : 1 g2 k7 m N1
es papa : 1 g2 k6 m N1
it patata : 1 g2 m N2

concept chips.n.fries 7 3 S*
nl friet : 1 g4 m N1
nl patat : 1 g4 m N0
en chips : 1 k2 n1 m N6
en French fries : 1 k3 n1 m N6
en fries : 1 k3 n1 m N6
fr frites : 1 g2 n1 m N6
de Pommes frites : 1 n1 m N19
de Pommes : 1 n1 l1 m N19
es patatas fritas : 1 g2 n1 k7 m N8
es papas fritas : 1 g2 n1 k6 m N8
it patatine fritte : 1 g2 n1 m N16
it patate fritte : 1 g2 n1 m N16

concept vegetable.n 7 3 S*
nl groente : 1 g4 m N1,N6
en vegetable : 1 m N1
fr légume : 1 g1 m N1
de Gemüse : 1 g3 m N8
es verdura : 1 g2 m N1
es hortaliza : 1 g2 m N1
it verdura : 1 g2 m N2
it ortaggio : 1 g1 m N10

concept fruit.n 7 3 S*
nl fruit : 1 g3 m N0
nl vrucht : 1b g4 m N1
en fruit : 1 m N1
fr fruit : 1 g1 m N1
de Obst : 1 g3 m N0
de Frucht : 1b g2 m N2
es fruta : 1 g2 m N1
it frutta : 1 g2 m N0
it frutto : 1b g1 m N1

concept apple.n 7 3
nl appel : 1 g4 m N6,N1
en apple : 1 m N1
fr pomme : 1 g2 m N1
de Apfel : 1 g1 m N9
es manzana : 1 g2 m N1
it mela : 1 g2 m N2

concept pear.n 7 3
nl peer : 1 g4 m N3
en pear : 1 m N1
fr poire : 1 g2 m N1
de Birne : 1 g2 m N4
es pera : 1 g2 m N1
it pera : 1 g2 m N2

concept banana.n 7 3 S*
nl banaan : 1 g4 m N3
en banana : 1 m N1
fr banane : 1 g2 m N1
de Banane : 1 g2 m N4
es plátano : 1 g1 k7 m N1
es banana : 1 g2 k6 m N1
it banana : 1 g2 m N2

concept orange.n.fruit 7 3 S*
nl sinaasappel : 1 g4 m N6,N1
nl appelsien : 1 g4 k1 m N1
en orange : 1 m N1
fr orange : 1 g2 m N1
de Orange : 1 g2 m N4
de Apfelsine : 1 g2 k9 m N4
es naranja : 1 g2 m N1
it arancia : 1 g2 m N8

concept lemon.n 7 3
nl citroen : 1 g4 m N1
en lemon : 1 m N1
fr citron : 1 g1 m N1
de Zitrone : 1 g2 m N4
es limón : 1 g1 m N4
it limone : 1 g1 m N3

concept strawberry.n 7 3 S*
nl aardbei : 1 g4 m N1
en strawberry : 1 m N3
fr fraise : 1 g2 m N1
de Erdbeere : 1 g2 m N4
es fresa : 1 g2 m N1
es frutilla : 1 g2 k6 m N1
it fragola : 1 g2 m N2

concept cherry.n 7 3
nl kers : 1 g4 m N1
en cherry : 1 m N3
fr cerise : 1 g2 m N1
de Kirsche : 1 g2 m N4
es cereza : 1 g2 m N1
it ciliegia : 1 g2 m N9

concept grape.n 7 3 S*
nl druif : 1 g4 m N4
en grape : 1 m N1
fr raisin : 1 g1 m N1
de Traube : 1 g2 m N4
de Weintraube : 1 g2 m N4
es uva : 1 g2 m N1
it uva : 1 g2 m N2

concept tomato.n 7 3 S*
nl tomaat : 1 g4 m N3
en tomato : 1 m N2
fr tomate : 1 g2 m N1
de Tomate : 1 g2 m N4
de Paradeiser : 1 g1 k4 m N8
es tomate : 1 g1 m N1
es jitomate : 1 g1 k6 m N1
it pomodoro : 1 g1 m N1

concept carrot.n 7 3 S*
nl wortel : 1 g4 m N6
nl peen : 1 g4 m N3
en carrot : 1 m N1
fr carotte : 1 g2 m N1
de Karotte : 1 g2 m N4
de Möhre : 1 g2 m N4
es zanahoria : 1 g2 m N1
it carota : 1 g2 m N2

concept onion.n 7 3
nl ui : 1 g4 m N1
en onion : 1 m N1
fr oignon : 1 g1 m N1
de Zwiebel : 1 g2 m N4
es cebolla : 1 g2 m N1
it cipolla : 1 g2 m N2

concept garlic.n 7 3
nl knoflook : 1 g4 m N0
en garlic : 1 m N0
fr ail : 1 g1 m N1
de Knoblauch : 1 g1 m N0
es ajo : 1 g1 m N1
it aglio : 1 g1 m N10

concept lettuce.n 7 3 S*
nl sla : 1 g4 m N7
en lettuce : 1 m N1
fr salade : 1 g2 m N1
fr laitue : 1 g2 m N1
de Salat : 1 g1 m N1
de Kopfsalat : 1 g1 m N1
es lechuga : 1 g2 m N1
it lattuga : 1 g2 m N7
it insalata : 1b g2 m N2

concept salad.n 7 3
nl salade : 1 g4 m N6
en salad : 1 m N1
fr salade : 1 g2 m N1
de Salat : 1 g1 m N1
es ensalada : 1 g2 m N1
it insalata : 1 g2 m N2

concept bean.n 7 3 S*
nl boon : 1 g4 m N3
en bean : 1 m N1
fr haricot : 1 g1 m N1
de Bohne : 1 g2 m N4
es judía : 1 g2 k7 m N1
es alubia : 1 g2 k7 m N1
es frijol : 1 g1 k6 m N2
it fagiolo : 1 g1 m N1

concept mushroom.n 7 3 S*
nl paddenstoel : 1 g4 m N1
nl champignon : 1b g4 m N6
en mushroom : 1 m N1
fr champignon : 1 g1 m N1
de Pilz : 1 g1 m N1
es seta : 1 g2 k7 m N1
es hongo : 1 g1 m N1
es champiñón : 1b g1 m N4
it fungo : 1 g1 m N5

concept nut.n 7 3
nl noot : 1 g4 m N3
en nut : 1 m N1
fr noix : 1 g2 m N2
de Nuss : 1 g2 m N2
es nuez : 1 g2 m N3
it noce : 1 g2 m N3

concept cake.n 7 3 S*
nl taart : 1 g4 m N1
nl cake : 1b g4 m N6
nl gebak : 1b g3 m N0
en cake : 1 m N1
fr gâteau : 1 g1 m N4
de Kuchen : 1 g1 m N8
de Torte : 1b g2 m N4
es pastel : 1 g1 m N2
es tarta : 1 g2 k7 m N1
it torta : 1 g2 m N2
it dolce : 1b g1 m N3

concept biscuit.n 7 3 S*
nl koekje : 1 g3 m N6
nl biscuit : 1 g5 m N6
en biscuit : 1 k2 m N1
en cookie : 1 k3 m N1
fr biscuit : 1 g1 m N1
de Keks : 1 g1 m N1
de Plätzchen : 1 g3 m N8
es galleta : 1 g2 m N1
it biscotto : 1 g1 m N1

concept chocolate.n 7 3 S*
nl chocolade : 1 g4 m N0
en chocolate : 1 m N1
fr chocolat : 1 g1 m N1
de Schokolade : 1 g2 m N4
es chocolate : 1 g1 m N1
it cioccolato : 1 g1 m N1
it cioccolata : 1 g2 m N2

concept ice_cream.n 7 3 S*
nl ijs : 1 g3 m N0
nl ijsje : 1 g3 m N6
en ice cream : 1 m N2x1
fr glace : 1 g2 m N1
de Eis : 1 g3 m N0
de Speiseeis : 1 g3 m N0
es helado : 1 g1 m N1
it gelato : 1 g1 m N1

concept honey.n 7 3
nl honing : 1 g4 m N0
en honey : 1 m N1
fr miel : 1 g1 m N1
de Honig : 1 g1 m N0
es miel : 1 g2 m N0
it miele : 1 g1 m N0

concept jam.n 7 3 S*
nl jam : 1 g4 m N6
en jam : 1 m N1
fr confiture : 1 g2 m N1
de Marmelade : 1 g2 m N4
de Konfitüre : 1 g2 m N4
es mermelada : 1 g2 m N1
it marmellata : 1 g2 m N2

concept sweets.n 7 3 S*
nl snoep : 1 g5 m N0
nl snoepje : 1 g3 m N6
en sweets : 1 k2 n1 m N6
en candy : 1 k3 m N0
fr bonbon : 1 g1 m N1
fr friandise : 1b g2 m N1
de Süßigkeiten : 1 n1 m N19
de Bonbon : 1 g1 m N7
es caramelo : 1 g1 m N1
es golosina : 1 g2 m N1
es dulce : 1 g1 k6 m N1
it caramella : 1 g2 m N2
it dolciumi : 1 g1 n1 m N16

concept sauce.n 7 3 S*
nl saus : 1 g4 m N5
en sauce : 1 m N1
fr sauce : 1 g2 m N1
de Soße : 1 g2 m N4
de Sauce : 1 g2 m N4
es salsa : 1 g2 m N1
it salsa : 1 g2 m N2
it sugo : 1b g1 m N5

concept dessert.n 7 3 S*
nl nagerecht : 1 g3 m N1
nl dessert : 1 g3 m N6
nl toetje : 1 g3 l1 m N6
en dessert : 1 m N1
en pudding : 1 k2 l1 m N1
fr dessert : 1 g1 m N1
de Nachtisch : 1 g1 m N1
de Nachspeise : 1 g2 m N4
de Dessert : 1 g3 m N7
es postre : 1 g1 m N1
it dessert : 1 g1 m N4
it dolce : 1 g1 m N3

concept dish.n.course 7 3 S*
nl gerecht : 1 g3 m N1
nl schotel : 1b g4 m N6
en dish : 1 m N2
en course : 1b m N1
fr plat : 1 g1 m N1
de Gericht : 1 g3 m N1
de Speise : 1 g2 m N4
es plato : 1 g1 m N1
it piatto : 1 g1 m N1
it portata : 1b g2 m N2

concept menu.n 7 3 S*
nl menu : 1 g3 m N7
nl spijskaart : 1 g4 m N1
en menu : 1 m N1
fr menu : 1 g1 m N1
fr carte : 1 g2 m N1
de Speisekarte : 1 g2 m N4
de Menü : 1b g3 m N7
es menú : 1 g1 m N1
es carta : 1 g2 m N1
it menù : 1 g1 m N4

concept recipe.n 7 3
nl recept : 1 g3 m N1
en recipe : 1 m N1
fr recette : 1 g2 m N1
de Rezept : 1 g3 m N1
es receta : 1 g2 m N1
it ricetta : 1 g2 m N2

concept hunger.n 7 3
nl honger : 1 g4 m N0
en hunger : 1 m N0
fr faim : 1 g2 m N0
de Hunger : 1 g1 m N0
es hambre : 1 g2 m N0
it fame : 1 g2 m N0

concept thirst.n 7 3
nl dorst : 1 g4 m N0
en thirst : 1 m N0
fr soif : 1 g2 m N0
de Durst : 1 g1 m N0
es sed : 1 g2 m N0
it sete : 1 g2 m N0

concept taste.n 7 3 S*
nl smaak : 1 g4 m N3
en taste : 1 m N1
en flavour : 1b k2 m N1
en flavor : 1b k3 m N1
fr goût : 1 g1 m N1
fr saveur : 1b g2 m N1
de Geschmack : 1 g1 m N2
es sabor : 1 g1 m N2
es gusto : 1b g1 m N1
it sapore : 1 g1 m N3
it gusto : 1 g1 m N1
