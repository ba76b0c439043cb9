// The save records as the game's original runtime declares them; the cross-check program and the
// benchmark serialize these with the runtime's own BinaryFormatter.
using System;
using System.Collections.Generic;

public enum BuildState { NotAvailable = 0, NotBuilt = 1, InProgress = 2, Finished = 3, MaxLevel = 4 }
public enum ActivityName { Undefined = 0, Standing = 1, Following = 2, Transition = 3, Upgrading = 4, Battle = 5, Job = 6, ReturnFromBattle = 7 }
public enum UnitRole { Undefined = 0, Unemployed = 1, Cook = 2, Builder = 3, Miner = 4, RockCrasher = 5, WoodCutter = 6, Knight = 7, Archer = 8, Wizard = 9 }

[Serializable] public class SerializableVector {
    public float x; public float y; public float z;
    public SerializableVector(float _x, float _y, float _z) { x = _x; y = _y; z = _z; }
}

[Serializable] public class WalletSave { public int gold; public int wood; public int rocks; public int gems; }

[Serializable] public class BuildingSave {
    public BuildState _state = BuildState.NotAvailable;
    public int level; public float buildingDuration; public float buildingTimer;
    public BuildingSave() {}
    public BuildingSave(BuildState state) { _state = state; }
}

[Serializable] public class BuildingActionSave {
    public bool isPerforming; public float durationValue; public float timerValue;
    public BuildingActionSave() {}
    public BuildingActionSave(bool perform, float duration, float timer) { isPerforming = perform; durationValue = duration; timerValue = timer; }
}

[Serializable] public class CampfireSave { public BuildState _state = BuildState.MaxLevel; public bool hasFood; public bool isCounting; }

[Serializable] public class KitchenSave {
    public BuildingSave building = new BuildingSave();
    public BuildingActionSave cooking = new BuildingActionSave();
    public BuildingActionSave teaching = new BuildingActionSave();
    public int nextMealIndex = 1; public bool hasWorker; public bool canCookNewFood = true; public bool foodIsReady;
}

[Serializable] public class SchoolSave {
    public BuildingSave building = new BuildingSave();
    public BuildingActionSave teaching = new BuildingActionSave();
    public int skipPrice;
}

[Serializable] public class ToiletSave {
    public BuildingSave building = new BuildingSave();
    public BuildingActionSave suspending = new BuildingActionSave();
}

[Serializable] public class TrainingFieldSave {
    public BuildingSave building = new BuildingSave();
    public BuildingActionSave upgrading = new BuildingActionSave();
    public int skipPriceForUpgrading;
}

[Serializable] public class OfferSave {
    public bool isActive; public bool isDisable; public float expireTimerValue; public float durationTimerValue;
    public int currentSlot = -1;
}

[Serializable] public class PlayerSave {
    public SerializableVector position = new SerializableVector(-30f, 1f, 0f);
    public bool hasFood;
    public SerializableVector retreratPosition = new SerializableVector(0f, 0f, 0f);
    public bool isInEnemyArea;
    public int faceDirection = 1;
    public string skinName = "main";
}

[Serializable] public class SerialNumbersSave {
    public int builderNumber = 1; public int woodCutterNumber = 1; public int masonNumber = 1; public int minerNumber = 1;
    public int knightNumber = 2; public int archerNumber = 1; public int wizardNumber = 1;
}

[Serializable] public class ShopSave { public bool heroSkinBought; public bool knightSkinBought; public bool archerSkinBought; }

[Serializable] public class UIControllerSave {
    public bool movementTutorialIsShowing; public bool isQuantityAvailable; public bool isResourcePresentorsAvailable;
    public bool tutorialTaskIsShowing; public bool settlersLimitationIsShowing; public bool warriorsLimitationIsShowing;
}

[Serializable] public class WarriorsSkinNamesSave { public string knightSkin; public string archerSkin; }

[Serializable] public class BattlesSave {
    public int battleIndex; public int roundIndex;
    public BattlesSave() {}
    public BattlesSave(int battle, int round) { battleIndex = battle; roundIndex = round; }
}

[Serializable] public class UnitSave {
    public SerializableVector unitPosition = new SerializableVector(0f, 0f, 0f);
    public float lastRowCoord = 1.7f;
    public int placeInSquadIndex = -1;
    public string layerName = "Units";
    public int indexInLayer;
    public int faceDirection = -1;
    public int level;
    public int serialNumber;
    public ActivityName lastActivity = ActivityName.Undefined;
    public ActivityName currentActivity = ActivityName.Job;
    public int roleProviderBuildingID = -1;
    public int pointIndex;
    public UnitRole currentRole = UnitRole.Unemployed;
    public bool reachedCampfire;
    public int builderJobTargetID = -1;
    public bool isCooking;
    public bool canHarvestGold; public int goldCount; public float goldHarvestingTimer;
    public bool canHarvestWood; public int woodCount; public float woodHarvestingTimer;
    public bool canHarvestRocks; public int rocksCount; public float rocksHarvestingTimer;
}

[Serializable] public class AllUnitsSave {
    public int squadQuantity;
    public List<UnitSave> units;
    public AllUnitsSave() {
        UnitSave knight = new UnitSave();
        knight.unitPosition = new SerializableVector(0.5f, 1.7f, 0f);
        knight.reachedCampfire = true;
        knight.currentActivity = ActivityName.Job;
        knight.currentRole = UnitRole.Knight;
        knight.level = 1;
        knight.serialNumber = 1;
        units = new List<UnitSave> { knight };
    }
}
