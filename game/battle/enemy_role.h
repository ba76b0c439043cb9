/*
 * Names the enemy kinds that select stats, body and projectile.
 */
#pragma once

enum class EnemyRole { Melee = 0, Boss = 1, Shooter = 2, Magic = 3 };
