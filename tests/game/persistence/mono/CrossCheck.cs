// Cross-check of the save file with the platform's own BinaryFormatter.
//   CrossCheck.exe write FILE   writes the reference village graph to FILE
//   CrossCheck.exe check FILE   reads FILE and compares every value with the reference graph
// Exit code 0 when all is well; mismatches are printed one per line.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public static class CrossCheck {
    static Dictionary<string, object> One(string key, object value) {
        var d = new Dictionary<string, object>();
        d[key] = value;
        return d;
    }

    static BuildingSave Building(BuildState state, int level, float duration, float timer) {
        var b = new BuildingSave(state);
        b.level = level; b.buildingDuration = duration; b.buildingTimer = timer;
        return b;
    }

    static UnitSave Unit(int i) {
        var u = new UnitSave();
        u.unitPosition = new SerializableVector(i * 1.5f, 1.7f, -i);
        u.lastRowCoord = 1.5f + i * 0.25f;
        u.placeInSquadIndex = i < 3 ? i : -1;
        u.layerName = i % 3 == 0 ? "Units" : (i % 3 == 1 ? "Юниты" : null);
        u.indexInLayer = i * 10;
        u.faceDirection = i % 2 == 0 ? 1 : -1;
        u.level = i;
        u.serialNumber = i + 1;
        u.lastActivity = (ActivityName)(i % 8);
        u.currentActivity = (ActivityName)((i + 3) % 8);
        u.roleProviderBuildingID = i - 1;
        u.pointIndex = i * 2;
        u.currentRole = (UnitRole)(i % 10);
        u.reachedCampfire = i % 2 == 1;
        u.builderJobTargetID = 5 - i;
        u.isCooking = i == 4;
        u.canHarvestGold = i == 5; u.goldCount = i * 3; u.goldHarvestingTimer = i * 0.5f;
        u.canHarvestWood = i == 6; u.woodCount = i * 4; u.woodHarvestingTimer = i * 0.75f;
        u.canHarvestRocks = i == 7; u.rocksCount = i * 5; u.rocksHarvestingTimer = i * 1.25f;
        return u;
    }

    static OfferSave Offer(bool active, bool disable, float expire, float duration, int slot) {
        var o = new OfferSave();
        o.isActive = active; o.isDisable = disable; o.expireTimerValue = expire; o.durationTimerValue = duration;
        o.currentSlot = slot;
        return o;
    }

    public static Dictionary<string, object> Village() {
        var root = new Dictionary<string, object>();
        var wallet = new WalletSave();
        wallet.gold = 1200; wallet.wood = -5; wallet.rocks = int.MaxValue; wallet.gems = int.MinValue;
        root["wallet"] = One("Wallet", wallet);
        root["castle"] = One("Castle", Building(BuildState.Finished, 3, 12.5f, 0.1f));
        root["storage"] = One("Storage", Building(BuildState.InProgress, 2, 60f, 59.75f));

        var campfire = new CampfireSave();
        campfire._state = BuildState.NotBuilt; campfire.hasFood = true; campfire.isCounting = true;
        root["campfire"] = One("Campfire", campfire);

        var kitchen = new KitchenSave();
        kitchen.building = Building(BuildState.Finished, 1, 30f, 30f);
        kitchen.cooking = new BuildingActionSave(true, 8.5f, 2.25f);
        kitchen.nextMealIndex = 4; kitchen.hasWorker = true; kitchen.canCookNewFood = false; kitchen.foodIsReady = true;
        root["kitchen"] = One("Kitchen", kitchen);

        var college = new SchoolSave();
        college.building = Building(BuildState.MaxLevel, 5, 0f, 0f);
        college.teaching = new BuildingActionSave(true, 20f, 3.5f);
        college.skipPrice = 7;
        root["college"] = One("College", college);
        root["warriorCollege"] = One("CollegeForWarriors", new SchoolSave());

        var toilet = new ToiletSave();
        toilet.suspending = new BuildingActionSave(true, 5f, 1f);
        root["toilet"] = One("Toilet", toilet);

        var training = new TrainingFieldSave();
        training.building = Building(BuildState.InProgress, 2, 100f, 50f);
        training.upgrading = new BuildingActionSave(true, 40f, 39.5f);
        training.skipPriceForUpgrading = 15;
        root["training"] = One("TrainingPlace", training);

        var offers = new Dictionary<string, object>();
        offers["Offer_SuperSkin"] = Offer(true, false, 100.5f, -1f, 2);
        offers["Offer_SpeedBoostHero"] = new OfferSave();
        offers["Offer_AutoHarvest"] = Offer(false, true, 0f, 0f, -1);
        offers["Offer_SpeedBoostHarvesters"] = new OfferSave();
        offers["Offer_DoubleHarvestedResouces"] = Offer(true, true, 1e-7f, 3.4e38f, 4);
        root["offers"] = offers;

        var hero = new PlayerSave();
        hero.position = new SerializableVector(12.25f, -3.5f, 0.001f);
        hero.hasFood = true;
        hero.retreratPosition = new SerializableVector(-1f, 2f, 3f);
        hero.isInEnemyArea = true; hero.faceDirection = -1; hero.skinName = "рыцарь-герой";
        root["hero"] = One("Player", hero);

        var serials = new SerialNumbersSave();
        serials.builderNumber = 2; serials.woodCutterNumber = 3; serials.masonNumber = 4; serials.minerNumber = 5;
        serials.knightNumber = 6; serials.archerNumber = 7; serials.wizardNumber = 8;
        root["serials"] = One("SerialNumbersHolder", serials);

        var shop = new ShopSave();
        shop.heroSkinBought = true; shop.archerSkinBought = true;
        root["shop"] = One("ShopController", shop);

        var ui = new UIControllerSave();
        ui.movementTutorialIsShowing = true; ui.isResourcePresentorsAvailable = true; ui.settlersLimitationIsShowing = true;
        root["ui"] = One("UIController", ui);

        var skins = new WarriorsSkinNamesSave();
        skins.archerSkin = "лучник";
        root["skins"] = One("WarriorsSkinNameHolder", skins);

        root["battle"] = One("Vastholm.Battle.BattleController", new BattlesSave(3, 2));

        var many = new AllUnitsSave();
        many.squadQuantity = 3;
        many.units = new List<UnitSave>();
        for (int i = 0; i < 9; i++) many.units.Add(Unit(i));
        root["units"] = One("AllUnitsSaveHolder", many);
        root["unitsOne"] = One("AllUnitsSaveHolder", new AllUnitsSave());
        var none = new AllUnitsSave();
        none.units = new List<UnitSave>();
        root["unitsNone"] = One("AllUnitsSaveHolder", none);

        root["spawner"] = One("UnitSpawner", 12.5f);
        root["tutorial"] = One("Vastholm.Tutorial.TutorialController", 3);
        root["offline"] = One("OfflineTimeAccomplisher", new DateTime(639000000000000000L, DateTimeKind.Local));

        var village = new Dictionary<string, object>();
        village["Apartment"] = new BuildingSave();
        village["Mine"] = new BuildingSave(BuildState.NotBuilt);
        root["деревня"] = village;
        root["empty"] = new Dictionary<string, object>();
        return root;
    }

    static int compared;
    static int mismatches;

    static void Mismatch(string path, object expected, object actual) {
        mismatches++;
        Console.WriteLine("MISMATCH " + path + ": expected " + Show(expected) + ", found " + Show(actual));
    }

    static string Show(object value) { return value == null ? "null" : value.GetType().Name + " " + value; }

    static void Compare(string path, object expected, object actual) {
        if (expected == null || actual == null) {
            compared++;
            if (expected != actual) Mismatch(path, expected, actual);
            return;
        }
        if (expected.GetType() != actual.GetType()) { Mismatch(path, expected, actual); return; }
        Type type = expected.GetType();
        if (type == typeof(float)) {
            compared++;
            if (BitConverter.ToInt32(BitConverter.GetBytes((float)expected), 0) !=
                BitConverter.ToInt32(BitConverter.GetBytes((float)actual), 0)) Mismatch(path, expected, actual);
        } else if (type == typeof(DateTime)) {
            compared++;
            var e = (DateTime)expected; var a = (DateTime)actual;
            if (e.Ticks != a.Ticks || e.Kind != a.Kind) Mismatch(path, e.Ticks + " " + e.Kind, a.Ticks + " " + a.Kind);
        } else if (type.IsPrimitive || type.IsEnum || type == typeof(string)) {
            compared++;
            if (!expected.Equals(actual)) Mismatch(path, expected, actual);
        } else if (expected is IDictionary) {
            var e = (IDictionary)expected; var a = (IDictionary)actual;
            var eKeys = new List<object>(); foreach (var k in e.Keys) eKeys.Add(k);
            var aKeys = new List<object>(); foreach (var k in a.Keys) aKeys.Add(k);
            Compare(path + ".Count", eKeys.Count, aKeys.Count);
            for (int i = 0; i < Math.Min(eKeys.Count, aKeys.Count); i++) {
                Compare(path + ".key[" + i + "]", eKeys[i], aKeys[i]);
                if (a.Contains(eKeys[i])) Compare(path + "[" + eKeys[i] + "]", e[eKeys[i]], a[eKeys[i]]);
            }
        } else if (expected is IList) {
            var e = (IList)expected; var a = (IList)actual;
            Compare(path + ".Count", e.Count, a.Count);
            for (int i = 0; i < Math.Min(e.Count, a.Count); i++) Compare(path + "[" + i + "]", e[i], a[i]);
        } else {
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.Instance)) {
                Compare(path + "." + field.Name, field.GetValue(expected), field.GetValue(actual));
            }
        }
    }

    public static int Main(string[] args) {
        if (args.Length != 2) { Console.Error.WriteLine("usage: CrossCheck.exe write|check FILE"); return 2; }
        var formatter = new BinaryFormatter();
        if (args[0] == "write") {
            using (var stream = File.Create(args[1])) formatter.Serialize(stream, Village());
            return 0;
        }
        object read;
        try {
            using (var stream = File.OpenRead(args[1])) read = formatter.Deserialize(stream);
        } catch (Exception e) {
            Console.WriteLine("UNREADABLE " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Compare("root", Village(), read);
        Console.WriteLine((mismatches == 0 ? "OK " : "FAILED ") + compared + " values compared, " + mismatches + " mismatches");
        return mismatches == 0 ? 0 : 1;
    }
}
